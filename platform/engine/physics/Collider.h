// Collider: the shape a GameObject presents to physics queries and triggers. It takes part while it
// is enabled and its object is active; its object's layer and tag decide which queries see it.
// Concrete shapes are BoxCollider, SphereCollider and CapsuleCollider.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Rigidbody;
struct RaycastHit;

// A Behaviour so that it carries the engine's enabled flag with the usual OnEnable/OnDisable timing;
// it has no frame work of its own.
class Collider : public Behaviour {
public:
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The object's layer (0-31).
    [[nodiscard]] int Layer() const;
    // Axis-aligned world-space box around the shape.
    [[nodiscard]] Bounds GetBounds() const { return ComputeWorldShape().GetBounds(); }
    // The rigid body on this object or the nearest active ancestor, or null for a static collider.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    // This collider alone, ignoring enabled flag, layer and trigger flag.
    [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The shape placed by the object's current world position, rotation and scale.
    [[nodiscard]] virtual WorldShape ComputeWorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // World pose pieces shared by the shapes.
    [[nodiscard]] glm::vec3 WorldPoint(glm::vec3 local) const;

private:
    bool _isTrigger = false;
};

} // namespace Engine
