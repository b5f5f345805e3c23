// CapsuleCollider: a capsule of total Height along one local axis (Direction 0 = X, 1 = Y, 2 = Z) with
// round ends of Radius. A height below twice the radius gives a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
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
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    [[nodiscard]] int Direction() const { return _direction; }
    // Values outside 0-2 are clamped.
    void SetDirection(int axis) {
        _direction = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
        ShapeChanged();
    }

    [[nodiscard]] WorldShape ComputeWorldShape() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
