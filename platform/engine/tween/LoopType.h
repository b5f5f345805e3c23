// LoopType: how a looping tween starts its next round. Restart jumps back to the start values, Yoyo
// plays the round backwards, Incremental starts the next round where the last one ended.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

constexpr auto EnumEntries(LoopType) {
    return std::array{std::pair{LoopType::Restart, std::string_view{"Restart"}},
                      std::pair{LoopType::Yoyo, std::string_view{"Yoyo"}},
                      std::pair{LoopType::Incremental, std::string_view{"Incremental"}}};
}

} // namespace Engine
