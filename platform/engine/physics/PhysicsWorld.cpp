// Collider and body registries, queries, and the fixed-step body and trigger passes.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <optional>

namespace Engine {

namespace {

template <class T> void InsertInCreationOrder(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end())
        return;
    auto at = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->InstanceId() < y->InstanceId(); });
    list.insert(at, item);
}

template <class T> void EraseItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool ValidDistance(float maxDistance) {
    return !std::isnan(maxDistance) && maxDistance >= 0.0f;
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::FixedStep, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // Every object is gone before the runtime's systems, and each collider left on its way out.
    assert(_colliders.empty() && _bodies.empty());
    _runtime.RemovePhaseHook(FramePhase::FixedStep, _hook);
}

void PhysicsWorld::Register(Collider& collider) {
    InsertInCreationOrder(_colliders, &collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    EraseItem(_colliders, &collider);
    _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(),
                                [&](const Pair& p) { return p.a == &collider || p.b == &collider; }),
                 _pairs.end());
}

void PhysicsWorld::Register(Rigidbody& body) {
    InsertInCreationOrder(_bodies, &body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    EraseItem(_bodies, &body);
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    Pair key;
    key.idA = std::min(a.InstanceId(), b.InstanceId());
    key.idB = std::max(a.InstanceId(), b.InstanceId());
    return std::binary_search(_pairs.begin(), _pairs.end(), key);
}

// Queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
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

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) const {
    if (!ValidDistance(maxDistance) || glm::dot(ray.direction, ray.direction) == 0.0f)
        return false;
    bool found = false;
    WorldShape::Hit best;
    Collider* bestCollider = nullptr;
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, triggers))
            continue;
        WorldShape::Hit h;
        if (c->ComputeWorldShape().Raycast(ray.origin, ray.direction, maxDistance, h) &&
            (!found || h.distance < best.distance)) {
            best = h;
            bestCollider = c;
            found = true;
        }
    }
    if (found) {
        hit.point = best.point;
        hit.normal = best.normal;
        hit.distance = best.distance;
        hit.collider = Ref<Collider>(bestCollider);
    }
    return found;
}

void PhysicsWorld::CollectRayHits(const Ray& ray, float radius, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const {
    out.clear();
    if (!ValidDistance(maxDistance) || glm::dot(ray.direction, ray.direction) == 0.0f)
        return;
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, triggers))
            continue;
        const WorldShape shape = c->ComputeWorldShape();
        WorldShape::Hit h;
        const bool hit = radius > 0.0f ? shape.SphereCast(ray.origin, radius, ray.direction, maxDistance, h)
                                       : shape.Raycast(ray.origin, ray.direction, maxDistance, h);
        if (!hit)
            continue;
        RaycastHit& r = out.emplace_back();
        r.point = h.point;
        r.normal = h.normal;
        r.distance = h.distance;
        r.collider = Ref<Collider>(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

int PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, std::span<RaycastHit> out) {
    CollectRayHits(ray, 0.0f, maxDistance, layerMask, triggers, _scratchHits);
    const std::size_t n = std::min(out.size(), _scratchHits.size());
    std::copy_n(_scratchHits.begin(), n, out.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, std::span<RaycastHit> out) {
    // A sphere of no size is a ray.
    CollectRayHits(ray, std::max(radius, 0.0f), maxDistance, layerMask, triggers, _scratchHits);
    const std::size_t n = std::min(out.size(), _scratchHits.size());
    std::copy_n(_scratchHits.begin(), n, out.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                QueryTriggerInteraction triggers, std::span<Collider*> out) const {
    std::size_t n = 0;
    if (std::isnan(radius) || radius < 0.0f)
        return 0;
    for (Collider* c : _colliders) {
        if (n == out.size())
            break;
        if (Accepts(*c, layerMask, triggers) && c->ComputeWorldShape().OverlapsSphere(center, radius))
            out[n++] = c;
    }
    return static_cast<int>(n);
}

// Stepping ---------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    MoveBodies(dt);
    UpdateTriggers();
}

void PhysicsWorld::MoveBodies(float dt) {
    if (_bodies.empty())
        return;
    std::vector<Bounds> statics;
    std::vector<std::optional<Bounds>> own(_bodies.size());
    for (Collider* c : _colliders) {
        if (c->IsTrigger())
            continue;
        Rigidbody* body = c->AttachedRigidbody();
        const Bounds b = c->GetBounds();
        if (!body) {
            statics.push_back(b);
            continue;
        }
        auto it = std::find(_bodies.begin(), _bodies.end(), body);
        if (it == _bodies.end())
            continue;
        auto& slot = own[static_cast<std::size_t>(it - _bodies.begin())];
        if (!slot) {
            slot = b;
        } else {
            slot->Encapsulate(b.Min());
            slot->Encapsulate(b.Max());
        }
    }
    // Simulation calls no user code, so the list cannot change under the loop.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        _bodies[i]->Simulate(dt, _gravity, own[i], statics);
}

void PhysicsWorld::UpdateTriggers() {
    const std::size_t n = _colliders.size();
    std::vector<WorldShape> shapes;
    std::vector<Bounds> bounds;
    std::vector<Rigidbody*> bodies;
    shapes.reserve(n);
    bounds.reserve(n);
    bodies.reserve(n);
    bool anyTrigger = false;
    for (Collider* c : _colliders) {
        shapes.push_back(c->ComputeWorldShape());
        bounds.push_back(shapes.back().GetBounds());
        bodies.push_back(c->AttachedRigidbody());
        anyTrigger = anyTrigger || c->IsTrigger();
    }
    std::vector<Pair> touching;
    if (anyTrigger && !_bodies.empty()) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!_colliders[i]->IsTrigger())
                continue;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i || (_colliders[j]->IsTrigger() && j < i))
                    continue; // trigger-trigger pairs are met once, from the older side
                if (!bodies[i] && !bodies[j])
                    continue;
                if (bodies[i] && bodies[i] == bodies[j])
                    continue;
                if (!bounds[i].Intersects(bounds[j]) || !shapes[i].Overlaps(shapes[j]))
                    continue;
                Collider* x = _colliders[i];
                Collider* y = _colliders[j];
                if (y->InstanceId() < x->InstanceId())
                    std::swap(x, y);
                touching.push_back({x, y, x->InstanceId(), y->InstanceId()});
            }
        }
        std::sort(touching.begin(), touching.end());
        touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    }

    std::vector<Pair> exits, enters;
    std::set_difference(_pairs.begin(), _pairs.end(), touching.begin(), touching.end(),
                        std::back_inserter(exits));
    std::set_difference(touching.begin(), touching.end(), _pairs.begin(), _pairs.end(),
                        std::back_inserter(enters));
    _pairs = std::move(touching);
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
    std::vector<Target> targets;
    auto addTargets = [&](Collider& c, bool first) {
        targets.push_back({Ref<GameObject>(&c.GetGameObject()), first});
        if (Rigidbody* body = c.AttachedRigidbody(); body && &body->GetGameObject() != &c.GetGameObject())
            targets.push_back({Ref<GameObject>(&body->GetGameObject()), first});
    };
    addTargets(*a, true);
    addTargets(*b, false);
    for (const Target& t : targets) {
        GameObject* object = t.object.Get();
        if (!object)
            continue;
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* r : object->GetComponents<Behaviour>())
            receivers.emplace_back(r);
        for (const Ref<Behaviour>& r : receivers) {
            // A callback may have switched either collider off or destroyed it: the event ends there.
            if (!a || !b || !a->IsLive() || !b->IsLive())
                return;
            Behaviour* receiver = r.Get();
            if (!receiver)
                continue;
            Collider& other = t.first ? *b : *a;
            if (enter)
                HookAccess::TriggerEnter(*receiver, other);
            else
                HookAccess::TriggerExit(*receiver, other);
        }
    }
}

} // namespace Engine
