// Physics: the static query façade over the current runtime's PhysicsWorld.
//
// Queries see enabled colliders on active objects whose layer is in the mask. Triggers are reported
// unless the query says Ignore (or says UseGlobal while QueriesHitTriggers() is off). Rays and sphere
// casts that start inside a collider do not report it, except that a sphere cast reports a collider it
// already overlaps at distance 0 with point zero and the normal against the sweep. All-hits casts fill
// the caller's buffer nearest first (ties in creation order) and stop when it is full; overlaps fill it
// in creation order.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = LayerMask::Everything;
    static constexpr int DefaultRaycastLayers = ~LayerMask::Bit(IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    // Default (0, -9.81, 0).
    [[nodiscard]] static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
    [[nodiscard]] static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);

    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QTI triggers = QTI::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                                            int layerMask = DefaultRaycastLayers,
                                                            QTI triggers = QTI::UseGlobal);

    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QTI triggers = QTI::UseGlobal);
    static int SphereCastNonAlloc(glm::vec3 origin, float radius, glm::vec3 direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QTI triggers = QTI::UseGlobal);

    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    [[nodiscard]] static std::vector<Collider*>
    OverlapSphere(glm::vec3 center, float radius, int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
};

} // namespace Engine
