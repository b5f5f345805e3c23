// Static query calls, forwarded to the current runtime's physics world.
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// The world is looked up on every call and not kept, so the façade follows whichever runtime is
// current.
PhysicsWorld& World() {
    return Runtime::Current().Get<PhysicsWorld>();
}
} // namespace

glm::vec3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(glm::vec3 gravity) {
    World().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}

// The world's Raycast needs somewhere to write its hit; here it is dropped and the caller learns
// only whether something was hit.
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, QTI triggers) {
    RaycastHit hit;
    return World().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI triggers) {
    return World().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI triggers) {
    return World().Raycast(ray, maxDistance, layerMask, triggers, hit);
}

// Returns the number of entries written, not the number of colliders hit: ten hits with room for
// four return 4, and those are the four nearest.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QTI triggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, triggers, results);
}

int Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QTI triggers) {
    return World().RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers, results);
}

// Radius 0 makes the world cast a plain ray. The vector grows to hold every hit, so nothing is cut
// off as it is in the calls that take a span.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI triggers) {
    std::vector<RaycastHit> hits;
    World().CollectRayHits(ray, 0.0f, maxDistance, layerMask, triggers, hits);
    return hits;
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI triggers) {
    // A buffer of one is enough because SphereCastAll sorts its hits before copying, so the single
    // entry is the nearest. When nothing is hit the caller's hit keeps its old contents.
    RaycastHit first[1];
    if (World().SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask, triggers, first) == 0)
        return false;
    hit = first[0];
    return true;
}

int Physics::SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QTI triggers) {
    return World().SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask, triggers, results);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QTI triggers) {
    return World().SphereCastAll(ray, radius, maxDistance, layerMask, triggers, results);
}

int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                   int layerMask, QTI triggers) {
    return World().OverlapSphere(center, radius, layerMask, triggers, results);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask, QTI triggers) {
    PhysicsWorld& world = World();
    // The world fills a span and cannot grow it, so the vector starts with room for every
    // registered collider, the most that can overlap, and is then cut to the count returned. With
    // five colliders and two overlaps it goes from size 5 to size 2; with no colliders the span is
    // empty and the count is 0.
    std::vector<Collider*> out(world.Colliders().size());
    out.resize(static_cast<std::size_t>(world.OverlapSphere(center, radius, layerMask, triggers, out)));
    return out;
}

} // namespace Engine
