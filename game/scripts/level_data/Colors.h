// Colors: the colour a passenger wants and a seat block offers; a passenger sits only in its own.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class Colors { NoColor = 0, Blue = 1, Green = 2, Yellow = 3, Red = 4, Purple = 5, Pink = 6, Orange = 7 };

constexpr auto EnumEntries(Colors) {
    using P = std::pair<Colors, std::string_view>;
    return std::array{P{Colors::NoColor, "NoColor"}, P{Colors::Blue, "Blue"},    P{Colors::Green, "Green"},
                      P{Colors::Yellow, "Yellow"},   P{Colors::Red, "Red"},      P{Colors::Purple, "Purple"},
                      P{Colors::Pink, "Pink"},       P{Colors::Orange, "Orange"}};
}
