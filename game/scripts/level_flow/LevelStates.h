// LevelStates: where the current level is in its life cycle.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class LevelStates { Load = 0, Start = 1, Progress = 2, End = 3 };

constexpr auto EnumEntries(LevelStates) {
    using P = std::pair<LevelStates, std::string_view>;
    return std::array{P{LevelStates::Load, "Load"}, P{LevelStates::Start, "Start"},
                      P{LevelStates::Progress, "Progress"}, P{LevelStates::End, "End"}};
}
