// RaycastHit: what a ray or sphere cast found. An empty hit (nothing found) has no collider.
#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    [[nodiscard]] Collider* GetCollider() const { return collider.Get(); }
    [[nodiscard]] Transform* GetTransform() const;
    [[nodiscard]] Rigidbody* GetRigidbody() const;
    explicit operator bool() const { return collider.Get() != nullptr; }

    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
};

} // namespace Engine
