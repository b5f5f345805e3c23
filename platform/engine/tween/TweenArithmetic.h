// TweenArithmetic<T>: the few operations a value tween needs (difference, and start + change * k),
// with Color done per channel since it has no operators of its own.
#pragma once

#include "engine/core/Color.h"

namespace Engine {

template <class T> struct TweenArithmetic {
    [[nodiscard]] static T Difference(const T& to, const T& from) { return to - from; }
    [[nodiscard]] static T Offset(const T& start, const T& change, float k) { return start + change * k; }
};

template <> struct TweenArithmetic<Color> {
    [[nodiscard]] static Color Difference(const Color& to, const Color& from) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    [[nodiscard]] static Color Offset(const Color& s, const Color& c, float k) {
        return {s.r + c.r * k, s.g + c.g * k, s.b + c.b * k, s.a + c.a * k};
    }
};

} // namespace Engine
