// KvBezierCurve: flies its object along a curve from a starting point through two control points to an
// ending point in a set time, optionally disturbed by drag and gravity, then hands it to physics: its
// collider turns solid and its rigid body goes on with the flight's velocity.
//
// The points are read once, at set-up. A set-up during a flight restarts from the new points at the
// time already flown. The frame that passes the duration puts the object on the curve's end; the
// hand-over and onCurveComplete come in the frame after. Stop reverses the velocity before handing
// over, so the body falls back the way it came. A set-up with fewer than two control points (or a
// missing point) is refused with an error line and starts nothing.
#pragma once

#include "toolkit/shared/bezier/BezierCurveEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include <vector>

class KvBezierCurve : public Engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<BezierCurveEvent> {
public:
    // Editor-set.
    float kickForce = 10.0f;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    bool usePhysics = true;
    // Per second.
    float drag = 0.1f;
    // Downward, world units per second squared.
    float gravity = 9.8f;
    Engine::Ref<Engine::GameObject> startingPoint;
    Engine::Ref<Engine::GameObject> endingPoint;
    // The first two shape the curve; a third would become its end.
    std::vector<Engine::Ref<Engine::GameObject>> controlPoints;
    float duration = 1.0f;

    Engine::Action onCurveComplete;
    Engine::Action onCurveInterrupted;

    [[nodiscard]] float KickForce() const { return kickForce; }
    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }
    [[nodiscard]] bool IsFlying() const { return _startBezier; }

    // Stores the points and starts the flight; false (with an error line) when they cannot make a curve.
    bool SetupBezier(Engine::GameObject* startingPointToSet, Engine::GameObject* endingPointToSet,
                     const std::vector<Engine::Ref<Engine::GameObject>>& controlPointsToSet);
    void Stop();
    void Reset();

    // Throws std::out_of_range for a kind it does not know.
    void OnKvEvent(BezierCurveEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartFlight();
    void HandOver();

    glm::vec3 _velocity{0.0f};
    float _timer = 0.0f;
    std::vector<glm::vec3> _positions;
    bool _startBezier = false;
};
