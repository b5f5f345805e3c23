// The flight, its disturbance and the hand-over to physics.
#include "toolkit/shared/bezier/KvBezierCurve.h"

#include "toolkit/shared/collision/ColliderHandlerEvent.h"
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/util/Format.h"

#include <stdexcept>
#include <string>

using Korvane::Tools::Events::RegisterEvent;

namespace {
// Two points closer than this give no direction to kick along.
constexpr float kSamePoint = 0.00001f;
} // namespace

void KvBezierCurve::OnEnable() {
    RegisterEvent::KvEventStartListening<BezierCurveEvent>(this);
}

// Only the listening ends here. _startBezier and _timer keep their values, so disabling does not
// count as a stop and raises no callback.
void KvBezierCurve::OnDisable() {
    RegisterEvent::KvEventStopListening<BezierCurveEvent>(this);
}

void KvBezierCurve::OnKvEvent(BezierCurveEvent kvEvent) {
    if (kvEvent.obj.Get() != &GetGameObject())
        return;
    switch (kvEvent.eventType) {
    case BezierCurveEventType::Stop:
        Stop();
        ColliderHandlerEvent::Trigger(&GetGameObject(), ColliderHandlerEventType::DisableTrigger);
        return;
    case BezierCurveEventType::Setup:
        // A default-made record has no list of control points; the empty list used in its place is
        // refused by SetupBezier with an error line.
        SetupBezier(kvEvent.startingPoint.Get(), kvEvent.endingPoint.Get(),
                    kvEvent.controlPoints ? *kvEvent.controlPoints : BezierCurveEvent::Points{});
        return;
    }
    // Each known kind returns inside the switch, so only a value outside the enum gets here.
    throw std::out_of_range("KvBezierCurve: unknown event type " +
                            std::to_string(static_cast<int>(kvEvent.eventType)));
}

bool KvBezierCurve::SetupBezier(Engine::GameObject* startingPointToSet, Engine::GameObject* endingPointToSet,
                                const std::vector<Engine::Ref<Engine::GameObject>>& controlPointsToSet) {
    int liveControlPoints = 0;
    for (const auto& point : controlPointsToSet)
        liveControlPoints += point ? 1 : 0;
    // One dead reference is enough to refuse: with three points given and one destroyed, 2 is not
    // 3, even though two would be enough for a curve.
    const bool complete = liveControlPoints == static_cast<int>(controlPointsToSet.size());
    if (!startingPointToSet || !endingPointToSet || !complete || controlPointsToSet.size() < 2) {
        Engine::Log::Error(Engine::Format("KvBezierCurve: {0} needs a starting point, an ending point and at "
                                          "least two control points (given {1}); no flight starts",
                                          ToString(), liveControlPoints),
                           this);
        // Nothing has been stored yet, so a flight already under way goes on with its old points.
        return false;
    }
    startingPoint = startingPointToSet;
    endingPoint = endingPointToSet;
    controlPoints = controlPointsToSet;
    StartFlight();
    return true;
}

void KvBezierCurve::StartFlight() {
    // The order is start, control points, end; two control points give four positions, with the
    // start at 0 and the end at 3.
    _positions.clear();
    _positions.push_back(startingPoint->GetTransform().Position());
    for (const auto& point : controlPoints)
        _positions.push_back(point->GetTransform().Position());
    _positions.push_back(endingPoint->GetTransform().Position());

    const glm::vec3 toFirst = _positions[1] - _positions[0];
    const float length = glm::length(toFirst);
    // The kick points from the start to the first control point with length kickForce: an offset
    // of (0, 3, 4) has length 5, so a force of 10 gives (0, 6, 8). Points that coincide give zero,
    // which avoids dividing by a length of 0.
    _velocity = length < kSamePoint ? glm::vec3(0.0f) : toFirst / length * kickForce;
    // The timer carries on: after a finished or stopped flight it is already 0.
    _startBezier = true;
}

void KvBezierCurve::Update() {
    if (!_startBezier)
        return;
    // Tested before the timer advances: at 0.99 of a 1 second flight, a frame of 0.02 still moves
    // the object and leaves 1.01, and the next frame lands it. A duration of 0 fails the test at
    // once, so the division below never sees it.
    if (_timer < duration) {
        const float dt = Engine::Time::DeltaTime();
        _timer += dt;
        glm::vec3 point = KvUtilities::CalculateBezierPoint(_positions, _timer / duration);
        if (usePhysics) {
            _velocity.x += -drag * _velocity.x * dt;
            // With a velocity of 8, drag 0.1, gravity 9.8 and a frame of 0.02, the change is (-0.8
            // - 9.8) * 0.02 = -0.212, leaving 7.788.
            _velocity.y += (-drag * _velocity.y - gravity) * dt;
            _velocity.z += -drag * _velocity.z * dt;
            // Taken from the curve anew each frame: the offset never builds up, only the velocity does.
            point += _velocity * dt;
        }
        GetTransform().SetPosition(point);
        return;
    }

    if (KvColliderHandler* colliders = GetGameObject().GetComponent<KvColliderHandler>()) {
        colliders->EnableCollider();
        colliders->SetTrigger(false);
    } else {
        Engine::Log::Error("KvBezierCurve: " + ToString() +
                               " has no KvColliderHandler; its collider is left as it is",
                           this);
    }
    // The order matters: HandOver reads the velocity that Reset clears, and the callback comes
    // last so that a new flight started from it is not wiped.
    HandOver();
    Reset();
    onCurveComplete();
}

void KvBezierCurve::Stop() {
    // Called first, while IsFlying and Velocity still show the interrupted flight. The Reset below
    // also ends a flight set up from inside this callback.
    onCurveInterrupted();
    _velocity = -_velocity;
    HandOver();
    Reset();
}

// Clears the flight state without touching the body or raising a callback. _positions may stay,
// since StartFlight rebuilds it.
void KvBezierCurve::Reset() {
    _startBezier = false;
    _timer = 0.0f;
    _velocity = glm::vec3(0.0f);
}

void KvBezierCurve::HandOver() {
    Engine::Rigidbody* body = rigidBody.Get();
    if (!body)
        return;
    // The body leaves kinematic mode before it gets its velocity, because a kinematic body is not
    // driven by velocity.
    body->SetIsKinematic(false);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Discrete);
    body->SetVelocity(_velocity);
    body->SetUseGravity(true);
}
