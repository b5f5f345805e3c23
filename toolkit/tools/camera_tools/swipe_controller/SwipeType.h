// SwipeType: the four directions a swipe is sorted into, on the screen.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class SwipeType { SwipeUp = 0, SwipeDown = 1, SwipeRight = 2, SwipeLeft = 3 };

constexpr auto EnumEntries(SwipeType) {
    using P = std::pair<SwipeType, std::string_view>;
    return std::array{P{SwipeType::SwipeUp, "SwipeUp"}, P{SwipeType::SwipeDown, "SwipeDown"},
                      P{SwipeType::SwipeRight, "SwipeRight"}, P{SwipeType::SwipeLeft, "SwipeLeft"}};
}
