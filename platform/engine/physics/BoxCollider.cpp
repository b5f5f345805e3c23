// Box placement in world space.
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

// Scales, rotates and then moves the center into world space; taking absolute half-sizes keeps
// them positive under a mirroring negative scale.
WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = t.LossyScale();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 center = t.Position() + rotation * (scale * _center);
    return WorldShape::MakeBox(center, rotation, glm::abs(_size * scale) * 0.5f);
}

} // namespace Engine
