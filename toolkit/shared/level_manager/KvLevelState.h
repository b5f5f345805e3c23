// KvLevelState: the steps of one toolkit level's life.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The numbers follow the order of a level's life. Start is also the value a new manager and a new
// level event hold before anything sets them.
enum class KvLevelState { Start = 0, Load = 1, Progress = 2, End = 3 };

// Pairs each value with its name by hand, so a new state needs its own entry here.
constexpr auto EnumEntries(KvLevelState) {
    return std::array{std::pair{KvLevelState::Start, std::string_view{"Start"}},
                      std::pair{KvLevelState::Load, std::string_view{"Load"}},
                      std::pair{KvLevelState::Progress, std::string_view{"Progress"}},
                      std::pair{KvLevelState::End, std::string_view{"End"}}};
}
