// KvFirebaseRemoteEvents: a fetch request, or the broadcast of a parsed remote record.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class KvFirebaseRemoteEvents { FetchData = 0, SetData = 1 };

constexpr auto EnumEntries(KvFirebaseRemoteEvents) {
    return std::array{std::pair{KvFirebaseRemoteEvents::FetchData, std::string_view{"FetchData"}},
                      std::pair{KvFirebaseRemoteEvents::SetData, std::string_view{"SetData"}}};
}
