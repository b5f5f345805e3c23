// Capsule placement in world space: the segment between the round ends, scaled with the object.
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 s = glm::abs(t.LossyScale());
    const int axis = _direction;
    const float radius = std::abs(_radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float halfSegment = std::max(0.0f, std::abs(_height) * s[axis] * 0.5f - radius);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const glm::vec3 center = WorldPoint(_center);
    const glm::vec3 offset = t.Rotation() * localAxis * halfSegment;
    return WorldShape::MakeCapsule(center - offset, center + offset, radius);
}

} // namespace Engine
