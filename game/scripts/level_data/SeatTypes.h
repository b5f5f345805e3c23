// SeatTypes: single or double block; it picks the placement cursor's shape.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class SeatTypes { SingleSeat = 0, DoubleSeat = 1 };

constexpr auto EnumEntries(SeatTypes) {
    using P = std::pair<SeatTypes, std::string_view>;
    return std::array{P{SeatTypes::SingleSeat, "SingleSeat"}, P{SeatTypes::DoubleSeat, "DoubleSeat"}};
}
