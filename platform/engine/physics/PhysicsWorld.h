// PhysicsWorld: the runtime's physics state. It holds the live colliders in creation order and the
// live rigid bodies, answers the queries behind the Physics façade, and in every fixed step moves
// the bodies and then raises trigger enter and exit.
//
// Trigger rules: a pair of overlapping colliders, at least one a trigger and at least one with a rigid
// body (on its object or an ancestor), touches; colliders on the same body never pair. Each step the
// touching pairs are compared with the previous step's, and the changes are dispatched from a snapshot
// taken before the first callback: exits first, then enters, each in creation order of the pair, to
// every behaviour of both objects, enabled or not (so a callback can switch a behaviour on). A
// collider that is disabled, deactivated or destroyed leaves its pairs at once and without an exit, in a
// callback or not; later events of the snapshot that involve it are skipped. A body that goes away
// leaves its colliders static, so their trigger pairs end with an exit on the next step.
//
// Broadphase: every query and the trigger pass first place the colliders whose transform chain or
// shape fields changed since they were last placed (a world shape computed from the transform as it
// is at that moment), and keep their boxes in an AabbTree; the tree then hands out the few colliders a
// query can touch. Answers and their order are those of testing every collider: hits are ordered by
// distance, then creation order, and overlaps by creation order, after the tree has found them.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public RuntimeSystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    [[nodiscard]] const std::vector<Collider*>& Colliders() const { return _colliders; }
    [[nodiscard]] std::size_t BodyCount() const { return _bodies.size(); }
    [[nodiscard]] std::size_t TouchingPairCount() const { return _pairs.size(); }
    [[nodiscard]] bool AreTouching(const Collider& a, const Collider& b) const;
    // The broadphase as of the last query or step (for tests and benchmarks).
    [[nodiscard]] const AabbTree& Broadphase() const { return _tree; }

    [[nodiscard]] glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 g) { _gravity = g; }
    [[nodiscard]] bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // Queries; hits come back in ascending distance, ties in creation order.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                 RaycastHit& hit) const;
    int RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                   std::span<RaycastHit> out);
    int SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, std::span<RaycastHit> out);
    // Overlaps in creation order.
    int OverlapSphere(glm::vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                      std::span<Collider*> out) const;
    // Every hit, for callers without a buffer.
    void CollectRayHits(const Ray& ray, float radius, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const;

    // One physics step: bodies, then triggers. The runtime calls it in each fixed step.
    void Step(float dt);

private:
    struct Pair {
        Collider* a = nullptr; // the older collider
        Collider* b = nullptr;
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
        friend bool operator<(const Pair& x, const Pair& y) {
            return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
        }
        friend bool operator==(const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }
    };

    [[nodiscard]] bool Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const;
    // Brings every collider's placed shape and its broadphase leaf up to date.
    void Place() const;
    void PlaceOne(Collider& c) const;
    void Unplace(Collider& c) const;
    // Every hit of a ray (radius 0) or a swept sphere, unordered.
    void GatherHits(const Ray& ray, float radius, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const;
    // The colliders that belong to a rigid body, in creation order.
    const std::vector<Collider*>& BodiedColliders();
    void MoveBodies(float dt);
    void UpdateTriggers();
    void Dispatch(const Pair& pair, bool enter);

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::vector<Collider*> _colliders; // creation order
    std::vector<Rigidbody*> _bodies;   // creation order
    std::vector<Pair> _pairs;          // sorted
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    std::uint64_t _membership = 0; // moves on with every collider that joins or leaves

    // Placement and broadphase, brought up to date by queries, which are const to their callers.
    mutable AabbTree _tree;
    mutable std::vector<Collider*> _loose; // placed with a box that is not finite: tested by every query
    mutable std::uint64_t _placedStamp = 0;
    mutable std::uint64_t _placedEdits = 0;
    mutable std::uint64_t _placedMembership = ~std::uint64_t{0};

    std::vector<Collider*> _bodied;
    std::uint64_t _bodiedAttachments = 0;
    std::uint64_t _bodiedHierarchy = 0;
    std::uint64_t _bodiedMembership = ~std::uint64_t{0};

    // Scratch lists, kept so that a step or a query allocates nothing once they have grown.
    mutable std::vector<RaycastHit> _scratchHits;
    mutable std::vector<Collider*> _scratchColliders;
    std::vector<Bounds> _statics;
    std::vector<std::optional<Bounds>> _own;
    std::vector<Pair> _touching;
    std::vector<Pair> _exits;
    std::vector<Pair> _enters;
};

} // namespace Engine
