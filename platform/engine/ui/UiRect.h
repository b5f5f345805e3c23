// UiRect: an axis-aligned rectangle (x, y is the minimum corner), in canvas units or screen pixels.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr glm::vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr glm::vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on a shared edge hits both neighbours, as the usual engine's test does.
    [[nodiscard]] constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace Engine
