// Straight-line agent steps.
#include "engine/world/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {

bool NavAgent::SetDestination(glm::vec3 destination) {
    if (!IsLive())
        return false;
    _destination = destination;
    _hasPath = true;
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = false;
    _velocity = glm::vec3(0.0f);
}

float NavAgent::RemainingDistance() const {
    return _hasPath ? glm::distance(_position, _destination) : 0.0f;
}

void NavAgent::OnEnable() {
    _position = GetTransform().Position();
}

void NavAgent::Update() {
    Advance(Time::DeltaTime());
}

void NavAgent::Advance(float dt) {
    // Code may have moved the object; the agent follows it while it drives the object.
    if (_updatePosition)
        _position = GetTransform().Position();
    _velocity = glm::vec3(0.0f);
    if (!_hasPath || _isStopped || dt <= 0.0f)
        return;
    const glm::vec3 toGo = _destination - _position;
    const float distance = glm::length(toGo);
    // Arrival allows for rounding, so an agent that got there does not creep on by a hair each frame.
    constexpr float kArrived = 1e-5f;
    if (distance - _stoppingDistance <= kArrived)
        return;
    const float step = std::min(_speed * dt, distance - _stoppingDistance);
    const glm::vec3 dir = toGo / distance;
    _position += dir * step;
    _velocity = dir * (step / dt);
    Transform& t = GetTransform();
    if (_updatePosition)
        t.SetPosition(_position);
    const glm::vec3 flat(dir.x, 0.0f, dir.z);
    if (_updateRotation && glm::dot(flat, flat) > 1e-8f)
        t.SetRotation(glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0.0f, 1.0f, 0.0f)));
}

} // namespace Engine
