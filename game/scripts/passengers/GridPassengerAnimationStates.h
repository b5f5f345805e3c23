// GridPassengerAnimationStates: the values of a passenger animator's "AnimationState" parameter.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Numbers the animation states and pairs them with their names. The animator controller casts
// these values straight to the integer parameter, so renumbering one also changes what the
// animator receives.
enum class GridPassengerAnimationStates { Idle = 0, Jump = 1, Move = 2, Sit = 3 };

constexpr auto EnumEntries(GridPassengerAnimationStates) {
    using P = std::pair<GridPassengerAnimationStates, std::string_view>;
    return std::array{
        P{GridPassengerAnimationStates::Idle, "Idle"}, P{GridPassengerAnimationStates::Jump, "Jump"},
        P{GridPassengerAnimationStates::Move, "Move"}, P{GridPassengerAnimationStates::Sit, "Sit"}};
}
