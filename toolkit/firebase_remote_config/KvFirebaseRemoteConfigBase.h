// KvFirebaseRemoteConfigBase: the key of the remote-configuration singleton, so a run holds one such
// component whatever its record type. It also owns the choice of automatic fetch.
#pragma once

#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <array>
#include <string_view>
#include <utility>

class KvFirebaseRemoteConfigBase : public KvPersistentSingleton<KvFirebaseRemoteConfigBase> {
public:
    // After which start-up step the component fetches by itself; None waits for a bus request.
    enum class AutoFetchType { None = 0, Awake = 1, Start = 2, Enable = 3 };

    friend constexpr auto EnumEntries(AutoFetchType) {
        return std::array{std::pair{AutoFetchType::None, std::string_view{"None"}},
                          std::pair{AutoFetchType::Awake, std::string_view{"Awake"}},
                          std::pair{AutoFetchType::Start, std::string_view{"Start"}},
                          std::pair{AutoFetchType::Enable, std::string_view{"Enable"}}};
    }
};
