// AnimatorControllerParameterType: the kinds of animator parameters.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// The argument's value is never read: its type alone picks this overload. An enumerator added
// above needs its own pair here, or lookups through this table will not find it.
constexpr auto EnumEntries(AnimatorControllerParameterType) {
    using T = AnimatorControllerParameterType;
    return std::array{
        std::pair{T::Float, std::string_view{"Float"}}, std::pair{T::Int, std::string_view{"Int"}},
        std::pair{T::Bool, std::string_view{"Bool"}}, std::pair{T::Trigger, std::string_view{"Trigger"}}};
}

} // namespace Engine
