// Sensor pulses.
#include "engine/physics/RaySensor.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Pulse casts along the transformed local direction and stores the hits that survive the ignore
// list in _hits. The result methods read only that stored list, so they describe the last pulse,
// not the present scene.
glm::vec3 RaySensor::WorldDirection() const {
    return Numbers::SafeNormalize(GetTransform().TransformDirection(direction));
}

void RaySensor::Pulse() {
    _hits.clear();
    const Ray ray(GetTransform().Position(), WorldDirection());
    Runtime::Current().Get<PhysicsWorld>().CollectRayHits(ray, 0.0f, length, layerMask, triggerInteraction,
                                                          _hits);
    // The whole list is filtered after the cast, so an ignored object in front does not hide what
    // lies behind it.
    std::erase_if(_hits, [&](const RaycastHit& h) { return !h.collider || Ignored(*h.collider); });
}

bool RaySensor::Ignored(const Collider& c) const {
    const Transform& t = c.GetTransform();
    // An entry whose object no longer resolves is skipped, so a stale reference ignores nothing.
    for (const Ref<GameObject>& g : ignoreList)
        if (GameObject* root = g.Get(); root && t.IsChildOf(root->GetTransform()))
            return true;
    return false;
}

std::optional<RaycastHit> RaySensor::ObstructionHit() const {
    for (const RaycastHit& h : _hits)
        if (h.collider)
            return h;
    return std::nullopt;
}

Collider* RaySensor::GetNearestObstruction() const {
    const auto hit = ObstructionHit();
    return hit ? hit->GetCollider() : nullptr;
}

std::vector<Collider*> RaySensor::DetectedColliders() const {
    std::vector<Collider*> out;
    for (const RaycastHit& h : _hits)
        if (Collider* c = h.GetCollider())
            out.push_back(c);
    return out;
}

void RaySensor::Update() {
    if (pulseMode == PulseMode::EachFrame)
        Pulse();
}

} // namespace Engine
