// Color: linear RGBA in [0, 1], shared by materials, UI graphics, tweens and the renderer.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Four plain floats, opaque white by default. No constructor or helper clamps, so values outside
// [0, 1] pass through unchanged.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, not transparent white: halfway from here to White() is (0.5, 0.5, 0.5,
    // 0.5). To fade alpha alone, start from WithAlpha(0) of the target colour.
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] static constexpr Color Red() { return {1, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Green() { return {0, 1, 0, 1}; }
    [[nodiscard]] static constexpr Color Blue() { return {0, 0, 1, 1}; }
    [[nodiscard]] static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    [[nodiscard]] static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0-255 channels, as colour pickers give them.
    [[nodiscard]] static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // The float divisor avoids integer division: 51 gives 0.2, where 51 / 255 would give 0.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not clamped, so values past 1 overshoot: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    [[nodiscard]] static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    [[nodiscard]] glm::vec4 ToVec4() const { return {r, g, b, a}; }

    // Compares floats exactly, so a computed colour can differ from a constant by rounding.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace Engine
