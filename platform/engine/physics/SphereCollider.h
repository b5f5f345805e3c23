// SphereCollider: a sphere of Radius around Center (local space); the radius grows with the largest
// axis of the object's scale, so a sphere stays a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        ShapeChanged();
    }
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    [[nodiscard]] WorldShape ComputeWorldShape() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace Engine
