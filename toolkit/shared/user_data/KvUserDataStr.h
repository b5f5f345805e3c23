// KvUserDataStr: the stored profile: user name, gender and when it was saved (local time in ticks of
// 100 ns since 1 January of year 1). Stored as one JSON object with the members in this order.
#pragma once

#include "toolkit/shared/user_data/Gender.h"

#include "engine/data/JsonField.h"

#include <cstdint>
#include <string>
#include <tuple>

struct KvUserDataStr {
    std::string Name;
    ::Gender Gender = ::Gender::None;
    std::int64_t TimeCreated = 0;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"Name", &KvUserDataStr::Name},
                                              Engine::JsonField{"Gender", &KvUserDataStr::Gender},
                                              Engine::JsonField{"TimeCreated", &KvUserDataStr::TimeCreated}};
};
