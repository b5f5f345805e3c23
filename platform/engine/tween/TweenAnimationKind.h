// TweenAnimationKind: what an editor-style TweenAnimation moves.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

enum class TweenAnimationKind {
    Move = 0,        // world position
    LocalMove = 1,   // local position
    Rotate = 2,      // world Euler angles
    LocalRotate = 3, // local Euler angles
    Scale = 4,       // local scale
    Fade = 5,        // alpha, through the colour (or float) getter and setter
    Color = 6,       // colour, through the colour getter and setter
    Value = 7,       // a float, through the float getter and setter
    Vector = 8,      // a 3-vector (an anchored position ...), through the vector getter and setter
};

constexpr auto EnumEntries(TweenAnimationKind) {
    using K = TweenAnimationKind;
    using P = std::pair<K, std::string_view>;
    return std::array{P{K::Move, "Move"},     P{K::LocalMove, "LocalMove"},
                      P{K::Rotate, "Rotate"}, P{K::LocalRotate, "LocalRotate"},
                      P{K::Scale, "Scale"},   P{K::Fade, "Fade"},
                      P{K::Color, "Color"},   P{K::Value, "Value"},
                      P{K::Vector, "Vector"}};
}

} // namespace Engine
