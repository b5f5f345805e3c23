// Collider and body registries, placement and the broadphase, queries, and the fixed-step body and
// trigger passes.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <iterator>
#include <optional>

namespace Engine {

namespace {

// Older first: the order of the registries, and of the answers that follow creation.
struct CreatedFirst {
    // A template, so that one ordering serves both colliders and bodies; a smaller instance id
    // counts as older.
    template <class T> bool operator()(const T* x, const T* y) const {
        return x->InstanceId() < y->InstanceId();
    }
};

// Adding an item twice has no effect. The place is found by id and not taken as the end, because
// an older object can register late: id 5 joining 3 and 7 goes between them. Binary searches over
// the bodies rely on this order.
template <class T> void InsertInCreationOrder(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end())
        return;
    list.insert(std::upper_bound(list.begin(), list.end(), item, CreatedFirst{}), item);
}

// Keeps the order of what remains, and does nothing when the item is not in the list.
template <class T> void EraseItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Zero and infinity both pass; infinity is the default reach of the Physics calls.
bool ValidDistance(float maxDistance) {
    return !std::isnan(maxDistance) && maxDistance >= 0.0f;
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Nearest first, ties in creation order. A distance that is not a number sorts after every other, so
// that the order stays a strict one whatever a degenerate shape reports.
bool NearerFirst(const RaycastHit& x, const RaycastHit& y) {
    const bool xNan = std::isnan(x.distance);
    const bool yNan = std::isnan(y.distance);
    // Exactly one distance is NaN here, so x comes first only when y is that one.
    if (xNan != yNan)
        return yNan;
    if (!xNan && x.distance != y.distance)
        return x.distance < y.distance;
    return x.collider.Get()->InstanceId() < y.collider.Get()->InstanceId();
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    // The step length is read each time the hook runs, not captured once, so a changed fixed step
    // takes effect. The returned id is kept for the destructor.
    _hook = runtime.AddPhaseHook(FramePhase::FixedStep, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // Every object is gone before the runtime's systems, and each collider left on its way out.
    assert(_colliders.empty() && _bodies.empty());
    // The hook's lambda holds this, so it must not outlive the world.
    _runtime.RemovePhaseHook(FramePhase::FixedStep, _hook);
}

// The counter tells Place and BodiedColliders that their stored results no longer match the
// collider list.
void PhysicsWorld::Register(Collider& collider) {
    InsertInCreationOrder(_colliders, &collider);
    ++_membership;
}

// The collider must leave everything that holds its raw pointer: the list, the tree or loose list,
// and the touching pairs. A pair left behind would show up as an exit in the next step with a
// pointer to a collider that may be gone. The erase keeps the rest of the pairs sorted.
void PhysicsWorld::Unregister(Collider& collider) {
    EraseItem(_colliders, &collider);
    Unplace(collider);
    ++_membership;
    _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(),
                                [&](const Pair& p) { return p.a == &collider || p.b == &collider; }),
                 _pairs.end());
}

// Bodies do not move the membership counter on; BodiedColliders watches
// Rigidbody::AttachmentVersion instead.
void PhysicsWorld::Register(Rigidbody& body) {
    InsertInCreationOrder(_bodies, &body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    EraseItem(_bodies, &body);
}

// Answers from the pairs of the last trigger pass, without testing the shapes again. Pairs compare
// by id alone, so the key can leave its pointers null; ids 9 and 4 are looked up as (4, 9), the
// way round they are stored.
bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    Pair key;
    key.idA = std::min(a.InstanceId(), b.InstanceId());
    key.idB = std::max(a.InstanceId(), b.InstanceId());
    return std::binary_search(_pairs.begin(), _pairs.end(), key);
}

// Placement ---------------------------------------------------------------------------------------

void PhysicsWorld::Place() const {
    // Nothing anywhere moved, was reshaped, joined or left: every placement still holds.
    const std::uint64_t stamp = Transform::LatestStamp();
    if (stamp == _placedStamp && Collider::s_shapeEdits == _placedEdits && _membership == _placedMembership)
        return;
    for (Collider* c : _colliders)
        PlaceOne(*c);
    // The stamp stored is the one read before the loop, so a transform change that came after that
    // reading is still noticed by the next call.
    _placedStamp = stamp;
    _placedEdits = Collider::s_shapeEdits;
    _placedMembership = _membership;
}

void PhysicsWorld::PlaceOne(Collider& c) const {
    const std::uint64_t pose = c.GetTransform().WorldPoseStamp();
    // The placed flag is needed besides the two versions: Unplace clears only the flag, so a
    // collider that leaves and rejoins unchanged would otherwise match its old versions and never
    // get back into the tree.
    if (c._placed && c._placedPose == pose && c._placedShape == c._shapeVersion)
        return;
    c._shape = c.ComputeWorldShape();
    c._bounds = c._shape.GetBounds();
    c._placed = true;
    c._placedPose = pose;
    c._placedShape = c._shapeVersion;
    const glm::vec3 min = c._bounds.Min();
    const glm::vec3 max = c._bounds.Max();
    // A collider is either in the tree or in the loose list, never in both, so a box that has
    // become finite leaves the loose list before it gets a leaf.
    if (Finite(min) && Finite(max)) {
        if (c._loose) {
            EraseItem(_loose, &c);
            c._loose = false;
        }
        if (c._leaf == AabbTree::None)
            c._leaf = _tree.Insert(min, max, &c);
        else
            _tree.Update(c._leaf, min, max);
        return;
    }
    // A box the tree cannot order (a scale or position that is not finite) is tested by every query.
    if (c._leaf != AabbTree::None) {
        _tree.Remove(c._leaf);
        c._leaf = AabbTree::None;
    }
    if (!c._loose) {
        _loose.push_back(&c);
        c._loose = true;
    }
}

// Undoes PlaceOne for either home. Clearing the placed flag forces a full placement if the
// collider registers again.
void PhysicsWorld::Unplace(Collider& c) const {
    if (c._leaf != AabbTree::None) {
        _tree.Remove(c._leaf);
        c._leaf = AabbTree::None;
    }
    if (c._loose) {
        EraseItem(_loose, &c);
        c._loose = false;
    }
    c._placed = false;
}

// The list is rebuilt only when an attachment, the transform hierarchy or the collider membership
// has changed, as each of these can change which body a collider belongs to. It is filled from the
// collider list and so keeps creation order.
const std::vector<Collider*>& PhysicsWorld::BodiedColliders() {
    const std::uint64_t attachments = Rigidbody::AttachmentVersion();
    const std::uint64_t hierarchy = Transform::HierarchyVersion();
    if (attachments != _bodiedAttachments || hierarchy != _bodiedHierarchy ||
        _membership != _bodiedMembership) {
        _bodied.clear();
        for (Collider* c : _colliders)
            if (c->AttachedRigidbody())
                _bodied.push_back(c);
        _bodiedAttachments = attachments;
        _bodiedHierarchy = hierarchy;
        _bodiedMembership = _membership;
    }
    return _bodied;
}

// Queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
    // The layer is masked to 0-31 to keep the shift in range, and the mask is made unsigned so
    // that -1 reads as all bits set. With mask 33, layer 5 gives 33 >> 5 = 1 and passes, while
    // layer 1 gives 16, whose lowest bit is 0.
    if ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(c.Layer()) & 31u) & 1u) == 0)
        return false;
    if (!c.IsTrigger())
        return true;
    switch (triggers) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return _queriesHitTriggers;
}

// On false, hit is left as it was. A zero direction and a negative or NaN distance count as a miss
// before anything is placed.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) const {
    if (!ValidDistance(maxDistance) || glm::dot(ray.direction, ray.direction) == 0.0f)
        return false;
    Place();
    bool found = false;
    WorldShape::Hit best;
    Collider* bestCollider = nullptr;
    auto test = [&](Collider* c) {
        if (!Accepts(*c, layerMask, triggers))
            return;
        WorldShape::Hit h;
        if (!c->_shape.Raycast(ray.origin, ray.direction, maxDistance, h))
            return;
        // At equal distance the older collider wins, so the answer does not depend on the order in
        // which the tree hands out its leaves.
        if (!found || h.distance < best.distance ||
            (h.distance == best.distance && c->InstanceId() < bestCollider->InstanceId())) {
            best = h;
            bestCollider = c;
            found = true;
        }
    };
    // A leaf's box reaches a margin beyond its shape, so a collider as near as the best so far is never
    // cut off by the shortened reach.
    _tree.AlongSegment(ray.origin, ray.direction, maxDistance, 0.0f, [&](Collider* c) {
        test(c);
        // The value returned is the reach for the rest of the walk: with a limit of 10 and a best
        // hit at 4, the tree need look no further than 4. Until something is hit it stays at 10.
        return found && best.distance < maxDistance ? best.distance : maxDistance;
    });
    // Loose colliders are not in the tree, so they are tested one by one; the same comparison lets
    // them replace the best hit.
    for (Collider* c : _loose)
        test(c);
    if (found) {
        hit.point = best.point;
        hit.normal = best.normal;
        hit.distance = best.distance;
        hit.collider = Ref<Collider>(bestCollider);
    }
    return found;
}

void PhysicsWorld::GatherHits(const Ray& ray, float radius, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const {
    auto test = [&](Collider* c) {
        if (!Accepts(*c, layerMask, triggers))
            return;
        WorldShape::Hit h;
        // A radius of 0 takes the ray test, which lets one routine serve both kinds of cast.
        const bool hit = radius > 0.0f
                             ? c->_shape.SphereCast(ray.origin, radius, ray.direction, maxDistance, h)
                             : c->_shape.Raycast(ray.origin, ray.direction, maxDistance, h);
        if (!hit)
            return;
        RaycastHit& r = out.emplace_back();
        r.point = h.point;
        r.normal = h.normal;
        r.distance = h.distance;
        r.collider = Ref<Collider>(c);
    };
    _tree.AlongSegment(ray.origin, ray.direction, maxDistance, radius, [&](Collider* c) {
        test(c);
        // The reach is never shortened here, unlike in Raycast, because farther hits are wanted
        // too.
        return maxDistance;
    });
    for (Collider* c : _loose)
        test(c);
}

void PhysicsWorld::CollectRayHits(const Ray& ray, float radius, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const {
    // Cleared before the input is checked, so that a rejected query yields no hits instead of
    // those left in a reused list.
    out.clear();
    if (!ValidDistance(maxDistance) || glm::dot(ray.direction, ray.direction) == 0.0f)
        return;
    Place();
    GatherHits(ray, radius, maxDistance, layerMask, triggers, out);
    std::sort(out.begin(), out.end(), NearerFirst);
}

int PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, std::span<RaycastHit> out) {
    // All hits are gathered and sorted first and only then cut to the caller's buffer, so a short
    // buffer keeps the nearest. The scratch list is shared with SphereCastAll, and its contents
    // last only until the next such call.
    CollectRayHits(ray, 0.0f, maxDistance, layerMask, triggers, _scratchHits);
    const std::size_t n = std::min(out.size(), _scratchHits.size());
    std::copy_n(_scratchHits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// A negative radius is raised to 0 and so also becomes a ray; the rest works as in RaycastAll.
int PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, std::span<RaycastHit> out) {
    // A sphere of no size is a ray.
    CollectRayHits(ray, std::max(radius, 0.0f), maxDistance, layerMask, triggers, _scratchHits);
    const std::size_t n = std::min(out.size(), _scratchHits.size());
    std::copy_n(_scratchHits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// A radius of 0 is allowed; a negative or NaN radius, or an empty buffer, gives 0 without placing
// anything.
int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                QueryTriggerInteraction triggers, std::span<Collider*> out) const {
    if (std::isnan(radius) || radius < 0.0f || out.empty())
        return 0;
    Place();
    _scratchColliders.clear();
    auto test = [&](Collider* c) {
        if (Accepts(*c, layerMask, triggers) && c->_shape.OverlapsSphere(center, radius))
            _scratchColliders.push_back(c);
    };
    // The tree is asked for the cube around the sphere, which can also return colliders near its
    // corners; the exact shape test in the lambda drops those.
    _tree.Overlapping(center - glm::vec3(radius), center + glm::vec3(radius), test);
    for (Collider* c : _loose)
        test(c);
    // The tree's order is not creation order. Sorting before the cut means that a short buffer
    // receives the oldest colliders.
    std::sort(_scratchColliders.begin(), _scratchColliders.end(), CreatedFirst{});
    const std::size_t n = std::min(out.size(), _scratchColliders.size());
    std::copy_n(_scratchColliders.begin(), n, out.begin());
    return static_cast<int>(n);
}

// Stepping ---------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    MoveBodies(dt);
    UpdateTriggers();
}

void PhysicsWorld::MoveBodies(float dt) {
    // Kinematic bodies (and any body in a step of no length) only follow MovePosition and
    // MoveRotation, so the boxes are needed only when some body integrates.
    const bool integrates = dt > 0.0f && std::any_of(_bodies.begin(), _bodies.end(),
                                                     [](const Rigidbody* b) { return !b->IsKinematic(); });
    _statics.clear();
    // One slot per body, matched by index and emptied each step. It is sized even when nothing
    // integrates, because the loop at the end reads a slot for every body.
    _own.assign(_bodies.size(), std::nullopt);
    if (integrates) {
        Place();
        for (Collider* c : _colliders) {
            if (c->IsTrigger())
                continue;
            Rigidbody* body = c->AttachedRigidbody();
            const Bounds& b = c->_bounds;
            if (!body) {
                _statics.push_back(b);
                continue;
            }
            // The bodies are sorted by id, so a binary search gives the slot index. A collider
            // whose body is not registered is left out altogether: it counts neither as static nor
            // as part of a body.
            auto it = std::lower_bound(_bodies.begin(), _bodies.end(), body, CreatedFirst{});
            if (it == _bodies.end() || *it != body)
                continue;
            auto& slot = _own[static_cast<std::size_t>(it - _bodies.begin())];
            // The first box starts the slot and later ones widen it: boxes spanning 0 to 1 and 3
            // to 4 on an axis become 0 to 4, gap included.
            if (!slot) {
                slot = b;
            } else {
                slot->Encapsulate(b.Min());
                slot->Encapsulate(b.Max());
            }
        }
    }
    // Simulation calls no user code, so the list cannot change under the loop.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        _bodies[i]->Simulate(dt, _gravity, _own[i], _statics);
}

void PhysicsWorld::UpdateTriggers() {
    // Cleared even when no trigger or body is left, so that every earlier pair then ends with an
    // exit.
    _touching.clear();
    const bool anyTrigger =
        std::any_of(_colliders.begin(), _colliders.end(), [](const Collider* c) { return c->IsTrigger(); });
    if (anyTrigger && !_bodies.empty()) {
        Place();
        // Every touching pair has a collider that belongs to a body, so the pairs are looked for around
        // those; the pair is tested the way round it always was (from the trigger, or from the older of
        // two triggers).
        for (Collider* x : BodiedColliders()) {
            Rigidbody* body = x->AttachedRigidbody();
            auto consider = [&](Collider* y) {
                // Skips the collider itself, pairs with no trigger, and colliders of the same
                // body. x always has a body here, so a y without one passes the last check.
                if (y == x || (!x->IsTrigger() && !y->IsTrigger()) || y->AttachedRigidbody() == body)
                    return;
                // The trigger goes first; of two triggers the older does, so ids 7 and 4 are
                // tested from 4 whichever of them is x.
                const bool xFirst = x->IsTrigger() && (!y->IsTrigger() || x->InstanceId() < y->InstanceId());
                Collider* first = xFirst ? x : y;
                Collider* second = xFirst ? y : x;
                // The box test is the cheap one and runs first. It is also needed because the
                // loose lists and the full scan offer colliders without any box check.
                if (!first->_bounds.Intersects(second->_bounds) || !first->_shape.Overlaps(second->_shape))
                    return;
                // Stored older first, whichever was x. A pair in which both colliders have bodies
                // can be found from each side, and this makes the two entries equal so that unique
                // can drop one.
                Collider* older = x->InstanceId() < y->InstanceId() ? x : y;
                Collider* newer = older == x ? y : x;
                _touching.push_back({older, newer, older->InstanceId(), newer->InstanceId()});
            };
            // A box that is not finite cannot be looked up in the tree, so this collider is tried
            // against all of them, loose ones included.
            if (x->_loose) {
                for (Collider* y : _colliders)
                    consider(y);
                continue;
            }
            _tree.Overlapping(x->_bounds.Min(), x->_bounds.Max(), consider);
            for (Collider* y : _loose)
                consider(y);
        }
        // The order is needed by unique, by both set differences below and later by the binary
        // search in AreTouching.
        std::sort(_touching.begin(), _touching.end());
        _touching.erase(std::unique(_touching.begin(), _touching.end()), _touching.end());
    }

    _exits.clear();
    _enters.clear();
    // Exits are the old pairs missing from the new ones, and enters are the reverse. If (1,2) and
    // (1,3) touched before and (1,3) and (2,4) touch now, (1,2) exits and (2,4) enters.
    std::set_difference(_pairs.begin(), _pairs.end(), _touching.begin(), _touching.end(),
                        std::back_inserter(_exits));
    std::set_difference(_touching.begin(), _touching.end(), _pairs.begin(), _pairs.end(),
                        std::back_inserter(_enters));
    // Swapped before any callback runs, so AreTouching already gives this step's answer inside
    // one, and a collider unregistered there is taken out of the current pairs. The old list stays
    // as scratch for the next step.
    std::swap(_pairs, _touching);
    if (_exits.empty() && _enters.empty())
        return;
    // The callbacks may change the world; they work from a copy of this step's events.
    const std::vector<Pair> exits = _exits;
    const std::vector<Pair> enters = _enters;
    for (const Pair& p : exits)
        Dispatch(p, false);
    for (const Pair& p : enters)
        Dispatch(p, true);
}

void PhysicsWorld::Dispatch(const Pair& pair, bool enter) {
    const Ref<Collider> a(pair.a), b(pair.b);
    if (!a || !b || !a->IsLive() || !b->IsLive())
        return;
    // Receivers: each collider's object, and its body's object when the body sits on an ancestor.
    struct Target {
        Ref<GameObject> object;
        bool first; // receives b as the other collider
    };
    // Four is the most there can be: each collider adds its own object and at most one body
    // object.
    std::array<Target, 4> targets;
    std::size_t count = 0;
    auto addTargets = [&](Collider& c, bool first) {
        targets[count++] = {Ref<GameObject>(&c.GetGameObject()), first};
        // A body on the collider's own object adds no second target, which would call the same
        // behaviours twice.
        if (Rigidbody* body = c.AttachedRigidbody(); body && &body->GetGameObject() != &c.GetGameObject())
            targets[count++] = {Ref<GameObject>(&body->GetGameObject()), first};
    };
    addTargets(*a, true);
    addTargets(*b, false);
    for (std::size_t i = 0; i < count; ++i) {
        const Target& t = targets[i];
        GameObject* object = t.object.Get();
        if (!object)
            continue;
        // The behaviours are listed as Refs before the first call, since a callback may add or
        // remove components. One added meanwhile to this object does not get this event.
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* r : object->GetComponents<Behaviour>())
            receivers.emplace_back(r);
        for (const Ref<Behaviour>& r : receivers) {
            // A callback may have switched either collider off or destroyed it: the event ends there.
            if (!a || !b || !a->IsLive() || !b->IsLive())
                return;
            // Empty when an earlier callback destroyed this behaviour; the remaining ones are
            // still called.
            Behaviour* receiver = r.Get();
            if (!receiver)
                continue;
            // Each side is told of the opposite collider: targets added for a receive b, and those
            // added for b receive a.
            Collider& other = t.first ? *b : *a;
            if (enter)
                HookAccess::TriggerEnter(*receiver, other);
            else
                HookAccess::TriggerExit(*receiver, other);
        }
    }
}

} // namespace Engine
