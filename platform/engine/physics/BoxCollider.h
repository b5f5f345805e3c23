// BoxCollider: a box of Size around Center, both in the object's local space.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        ShapeChanged();
    }
    [[nodiscard]] glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) {
        _size = size;
        ShapeChanged();
    }

    [[nodiscard]] WorldShape ComputeWorldShape() const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

} // namespace Engine
