// GridPassengerState: where a passenger is in its life from the queue to its seat.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Lists the stages a passenger passes through; the numbers are identifiers, not an order, since
// JumpTowardsSeat (5) comes after SittingOnSeat (4).
enum class GridPassengerState {
    StandingIdle = 0,
    MoveStep = 1,
    SearchingPath = 2,
    MovingTowardsPath = 3,
    SittingOnSeat = 4,
    JumpTowardsSeat = 5
};

// The unnamed argument only selects this overload by its type. A new state needs its own pair
// here.
constexpr auto EnumEntries(GridPassengerState) {
    using P = std::pair<GridPassengerState, std::string_view>;
    return std::array{P{GridPassengerState::StandingIdle, "StandingIdle"},
                      P{GridPassengerState::MoveStep, "MoveStep"},
                      P{GridPassengerState::SearchingPath, "SearchingPath"},
                      P{GridPassengerState::MovingTowardsPath, "MovingTowardsPath"},
                      P{GridPassengerState::SittingOnSeat, "SittingOnSeat"},
                      P{GridPassengerState::JumpTowardsSeat, "JumpTowardsSeat"}};
}
