// Collider registration with the physics world and per-collider queries.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

int Collider::Layer() const {
    return GetGameObject().Layer();
}

Rigidbody* Collider::AttachedRigidbody() const {
    const GameObject& object = GetGameObject();
    // On an active object every ancestor is active, so the answer depends only on which objects hold a
    // body and on the parent links. An inactive object's answer also depends on which ancestors are
    // active, and is looked up each time.
    if (!object.ActiveInHierarchy())
        return object.GetComponentInParent<Rigidbody>();
    const std::uint64_t attachments = Rigidbody::AttachmentVersion();
    const std::uint64_t hierarchy = Transform::HierarchyVersion();
    if (!_bodyKnown || attachments != _bodyAttachments || hierarchy != _bodyHierarchy) {
        _body = object.GetComponentInParent<Rigidbody>();
        _bodyKnown = true;
        _bodyAttachments = attachments;
        _bodyHierarchy = hierarchy;
    }
    return _body;
}

void Collider::ShapeChanged() {
    ++_shapeVersion;
    ++s_shapeEdits;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    WorldShape::Hit h;
    if (glm::dot(ray.direction, ray.direction) == 0.0f ||
        !ComputeWorldShape().Raycast(ray.origin, ray.direction, maxDistance, h))
        return false;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    return true;
}

void Collider::OnEnable() {
    Runtime::Current().Get<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    if (auto* world = Runtime::Current().Find<PhysicsWorld>())
        world->Unregister(*this);
}

glm::vec3 Collider::WorldPoint(glm::vec3 local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * (t.LossyScale() * local);
}

} // namespace Engine
