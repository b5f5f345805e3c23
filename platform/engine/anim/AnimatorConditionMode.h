// AnimatorConditionMode: the tests a transition condition applies to its parameter. If / IfNot read a
// bool (If also reads a trigger); Greater / Less read an int or float; Equals / NotEqual an int.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

constexpr auto EnumEntries(AnimatorConditionMode) {
    using M = AnimatorConditionMode;
    using P = std::pair<M, std::string_view>;
    return std::array{P{M::If, "If"},     P{M::IfNot, "IfNot"},   P{M::Greater, "Greater"},
                      P{M::Less, "Less"}, P{M::Equals, "Equals"}, P{M::NotEqual, "NotEqual"}};
}

} // namespace Engine
