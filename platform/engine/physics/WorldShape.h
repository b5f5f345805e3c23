// WorldShape: a collider's shape placed in world space, and the geometric tests every query is built
// from. Spheres are capsules whose segment has length zero, so there are two kinds to handle.
#pragma once

#include "engine/physics/Bounds.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

struct WorldShape {
    enum class Kind { Box, Capsule };

    struct Hit {
        float distance = 0.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
    };

    [[nodiscard]] static WorldShape MakeBox(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);
    [[nodiscard]] static WorldShape MakeSphere(glm::vec3 center, float radius);
    [[nodiscard]] static WorldShape MakeCapsule(glm::vec3 a, glm::vec3 b, float radius);

    // First entry of a ray with unit direction within maxDistance. A ray that starts inside the shape
    // does not hit it, as rays leaving a collider never report that collider.
    [[nodiscard]] bool Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, Hit& hit) const;
    // First contact of a sphere swept along a unit direction. A sphere that already overlaps the shape
    // at the start reports distance 0, point zero and the normal against the sweep.
    [[nodiscard]] bool SphereCast(glm::vec3 origin, float radius, glm::vec3 dir, float maxDistance,
                                  Hit& hit) const;
    [[nodiscard]] bool OverlapsSphere(glm::vec3 center, float radius) const;
    [[nodiscard]] bool Overlaps(const WorldShape& other) const;
    // Distance from a point to the shape; zero inside.
    [[nodiscard]] float DistanceTo(glm::vec3 p) const;
    [[nodiscard]] Bounds GetBounds() const;

    Kind kind = Kind::Box;
    // Box.
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f};
    // Capsule and sphere: the segment a-b swept by radius.
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

} // namespace Engine
