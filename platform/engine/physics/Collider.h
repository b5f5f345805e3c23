// Collider: the shape a GameObject presents to physics queries and triggers. It takes part while it
// is enabled and its object is active; its object's layer and tag decide which queries see it.
// Concrete shapes are BoxCollider, SphereCollider and CapsuleCollider.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>

namespace Engine {

class PhysicsWorld;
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
    // Remembered while the collider's object is active, until a body joins or leaves an object or a
    // parent changes anywhere.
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
    // A shape calls this whenever a field its world shape is computed from changes, so the physics world
    // places it again before the next query (the transform's own changes are seen without it).
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    // Shape changes of every collider, so the world can tell at once that nothing needs placing again.
    static inline std::uint64_t s_shapeEdits = 0;

    bool _isTrigger = false;

    // The attached body as last looked up, and the versions it was looked up under.
    mutable Rigidbody* _body = nullptr;
    mutable bool _bodyKnown = false;
    mutable std::uint64_t _bodyAttachments = 0;
    mutable std::uint64_t _bodyHierarchy = 0;

    // The physics world's placement: the world shape and box as of the pose stamp and shape version
    // they were computed at, and the broadphase leaf (none while unplaced or when the box is not finite).
    std::uint64_t _shapeVersion = 0;
    bool _placed = false;
    bool _loose = false;
    std::uint64_t _placedPose = 0;
    std::uint64_t _placedShape = 0;
    int _leaf = -1;
    WorldShape _shape;
    Bounds _bounds;
};

} // namespace Engine
