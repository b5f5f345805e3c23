// Force accumulation, the semi-implicit Euler step and the swept-box resting contact.
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Boxes closer than this count as touching, so a body resting on a floor stays exactly on it instead
// of alternating between sinking and being pushed out.
constexpr float kSkin = 1e-4f;

struct SweepHit {
    float t = 0.0f;
    glm::vec3 normal{0.0f};
};

// First time in [0, 1] at which the moving box (centre c, half e, displacement d) reaches the static
// box s. Boxes already deeper than the skin on every axis are left to the push-out.
bool SweepBox(glm::vec3 c, glm::vec3 e, glm::vec3 d, const Bounds& s, SweepHit& hit) {
    const glm::vec3 reach = s.extents + e;
    const glm::vec3 rel = c - s.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const bool above = rel[i] >= reach[i] - kSkin;
        const bool below = rel[i] <= -reach[i] + kSkin;
        if (above || below) {
            const float sign = above ? 1.0f : -1.0f;
            const float towards = -d[i] * sign; // speed into the box along this axis
            if (towards <= 0.0f)
                return false;
            const float gap = std::max(0.0f, rel[i] * sign - reach[i]);
            const float t0 = gap / towards;
            const float t1 = (rel[i] * sign + reach[i]) / towards;
            if (t0 > tEnter) {
                tEnter = t0;
                axis = i;
                side = sign;
            }
            tExit = std::min(tExit, t1);
        } else if (d[i] != 0.0f) {
            // Inside the slab: only the time of leaving it matters.
            const float limit = d[i] > 0.0f ? reach[i] - rel[i] : -reach[i] - rel[i];
            tExit = std::min(tExit, limit / d[i]);
        }
    }
    if (axis < 0 || tEnter > tExit || tEnter > 1.0f)
        return false;
    hit.t = tEnter;
    hit.normal = glm::vec3(0.0f);
    hit.normal[axis] = side;
    return true;
}

} // namespace

// A body counts for its object's colliders from its attachment (it is built just before) until it is
// marked destroyed, which OnDestroy follows at once; a body that never woke gets no OnDestroy and stops
// counting when it is freed.
Rigidbody::Rigidbody() {
    ++s_attachmentVersion;
}

Rigidbody::~Rigidbody() {
    ++s_attachmentVersion;
}

void Rigidbody::OnDestroy() {
    ++s_attachmentVersion;
}

void Rigidbody::SetMass(float mass) {
    _mass = mass < 1e-7f ? 1e-7f : mass;
}

glm::vec3 Rigidbody::Position() const {
    return GetTransform().Position();
}
glm::quat Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (_isKinematic)
        return;
    switch (mode) {
    case ForceMode::Force:
        _acceleration += force / _mass;
        break;
    case ForceMode::Acceleration:
        _acceleration += force;
        break;
    case ForceMode::Impulse:
        _deltaVelocity += force / _mass;
        break;
    case ForceMode::VelocityChange:
        _deltaVelocity += force;
        break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (_isKinematic)
        return;
    switch (mode) {
    case ForceMode::Force:
        _angularAcceleration += torque / _mass;
        break;
    case ForceMode::Acceleration:
        _angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        _deltaAngularVelocity += torque / _mass;
        break;
    case ForceMode::VelocityChange:
        _deltaAngularVelocity += torque;
        break;
    }
}

void Rigidbody::OnEnable() {
    Runtime::Current().Get<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = Runtime::Current().Find<PhysicsWorld>())
        world->Unregister(*this);
}

void Rigidbody::ClearAccumulators() {
    _acceleration = _deltaVelocity = _angularAcceleration = _deltaAngularVelocity = glm::vec3(0.0f);
}

void Rigidbody::Simulate(float dt, glm::vec3 gravity, const std::optional<Bounds>& ownBounds,
                         const std::vector<Bounds>& statics) {
    Transform& t = GetTransform();
    glm::vec3 moved(0.0f);
    if (_movePosition) {
        moved = *_movePosition - t.Position();
        t.SetPosition(*_movePosition);
        _movePosition.reset();
    }
    if (_moveRotation) {
        t.SetRotation(*_moveRotation);
        _moveRotation.reset();
    }
    if (_isKinematic || dt <= 0.0f) {
        ClearAccumulators();
        return;
    }

    // Semi-implicit Euler: the new velocity moves the body.
    _velocity += _deltaVelocity + (_acceleration + (_useGravity ? gravity : glm::vec3(0.0f))) * dt;
    _velocity *= 1.0f / (1.0f + _drag * dt);
    _angularVelocity += _deltaAngularVelocity + _angularAcceleration * dt;
    _angularVelocity *= 1.0f / (1.0f + _angularDrag * dt);
    const float w = glm::length(_angularVelocity);
    if (w > _maxAngularVelocity && w > 0.0f)
        _angularVelocity *= _maxAngularVelocity / w;
    ClearAccumulators();

    glm::vec3 step = _velocity * dt;
    if (ownBounds && !statics.empty()) {
        glm::vec3 centre = ownBounds->center + moved;
        const glm::vec3 half = ownBounds->extents;
        glm::vec3 travelled(0.0f);
        // Up to three contacts per step: floor, then a wall, then a corner.
        for (int pass = 0; pass < 3 && glm::dot(step, step) > 0.0f; ++pass) {
            SweepHit first{2.0f, glm::vec3(0.0f)};
            for (const Bounds& s : statics) {
                SweepHit h;
                if (SweepBox(centre, half, step, s, h) && h.t < first.t)
                    first = h;
            }
            if (first.t > 1.0f) {
                travelled += step;
                centre += step;
                break;
            }
            travelled += step * first.t;
            centre += step * first.t;
            glm::vec3 rest = step * (1.0f - first.t);
            rest -= first.normal * glm::dot(rest, first.normal);
            const float into = glm::dot(_velocity, first.normal);
            if (into < 0.0f)
                _velocity -= first.normal * into;
            step = rest;
        }
        // Bodies that start a step inside a static box (spawned there, or moved there by code) are
        // pushed out along the shallowest axis.
        for (const Bounds& s : statics) {
            const glm::vec3 rel = centre - s.center;
            const glm::vec3 depth = s.extents + half - glm::abs(rel);
            if (depth.x <= kSkin || depth.y <= kSkin || depth.z <= kSkin)
                continue;
            int axis = 0;
            for (int i = 1; i < 3; ++i)
                if (depth[i] < depth[axis])
                    axis = i;
            glm::vec3 n(0.0f);
            n[axis] = rel[axis] >= 0.0f ? 1.0f : -1.0f;
            centre += n * depth[axis];
            travelled += n * depth[axis];
            const float into = glm::dot(_velocity, n);
            if (into < 0.0f)
                _velocity -= n * into;
        }
        step = travelled;
    }
    t.SetPosition(t.Position() + step);

    if (glm::dot(_angularVelocity, _angularVelocity) > 0.0f) {
        const float angle = glm::length(_angularVelocity) * dt;
        const glm::quat spin = glm::angleAxis(angle, _angularVelocity / glm::length(_angularVelocity));
        t.SetRotation(glm::normalize(spin * t.Rotation()));
    }
}

} // namespace Engine
