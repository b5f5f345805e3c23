// KvMergerConstants: the merge toolkit's enumerations and the stem of its stored price key. The names of
// the sports are part of the stored format (the price key ends with one), so they are spelled exactly.
#pragma once

#include <array>
#include <string_view>
#include <utility>

class KvMergerConstants {
public:
    struct Enums {
        // The families of mergeable objects; the values start at 10.
        enum class Sports { Football = 10, Punching = 11, BasketBall = 12 };
        enum class MergerSpecificEvents { Fight = 0, SpawnMergeableObject = 1 };

        friend constexpr auto EnumEntries(Sports) {
            using P = std::pair<Sports, std::string_view>;
            return std::array{P{Sports::Football, "Football"}, P{Sports::Punching, "Punching"},
                              P{Sports::BasketBall, "BasketBall"}};
        }
        friend constexpr auto EnumEntries(MergerSpecificEvents) {
            using P = std::pair<MergerSpecificEvents, std::string_view>;
            return std::array{P{MergerSpecificEvents::Fight, "Fight"},
                              P{MergerSpecificEvents::SpawnMergeableObject, "SpawnMergeableObject"}};
        }
    };

    struct Prefs {
        // Followed directly by a sport's name: "RequiredPointsToSpawnFootball".
        static constexpr std::string_view RequiredPointsToSpawn = "RequiredPointsToSpawn";
    };
};
