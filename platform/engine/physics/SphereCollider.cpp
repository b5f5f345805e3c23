// Sphere placement in world space.
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

WorldShape SphereCollider::ComputeWorldShape() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    return WorldShape::MakeSphere(WorldPoint(_center), _radius * std::max({s.x, s.y, s.z}));
}

} // namespace Engine
