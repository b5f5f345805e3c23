// Bounds: an axis-aligned box in world space, as colliders report their extent.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Holds a box as center and half-size, from which the corners and full size are worked out.
struct Bounds {
    Bounds() = default;
    Bounds(glm::vec3 center_, glm::vec3 size) : center(center_), extents(size * 0.5f) {}

    [[nodiscard]] static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    [[nodiscard]] glm::vec3 Min() const { return center - extents; }
    [[nodiscard]] glm::vec3 Max() const { return center + extents; }
    [[nodiscard]] glm::vec3 Size() const { return extents * 2.0f; }

    [[nodiscard]] bool Contains(glm::vec3 p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching boxes intersect.
    [[nodiscard]] bool Intersects(const Bounds& o) const {
        // Half-sizes 1 and 2 with centers 3 apart just touch, which counts.
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // A default box is a point at the origin, so growing it keeps the origin inside.
    void Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    // The amount is added to the full size: Expand(1) moves each face out by 0.5.
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }

    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
};

} // namespace Engine
