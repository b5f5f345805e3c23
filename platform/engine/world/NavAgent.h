// NavAgent: a navigation agent without a navigation mesh. Each frame it moves straight toward its
// destination at its speed, stops within the stopping distance and keeps the path until ResetPath. It
// reaches full speed at once. With UpdateRotation it turns to face its motion on the ground plane.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/world/INavigationAgent.h"

namespace Engine {

class NavAgent : public Behaviour, public INavigationAgent {
public:
    bool SetDestination(glm::vec3 destination) override;
    [[nodiscard]] glm::vec3 Destination() const override { return _destination; }
    void ResetPath() override;
    [[nodiscard]] bool HasPath() const override { return _hasPath; }

    [[nodiscard]] float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    [[nodiscard]] float StoppingDistance() const override { return _stoppingDistance; }
    void SetStoppingDistance(float distance) override { _stoppingDistance = distance; }
    // Straight-line distance to the destination; 0 without a path.
    [[nodiscard]] float RemainingDistance() const override;
    [[nodiscard]] bool IsStopped() const override { return _isStopped; }
    void SetIsStopped(bool stopped) override { _isStopped = stopped; }
    [[nodiscard]] glm::vec3 Velocity() const override { return _velocity; }
    [[nodiscard]] bool UpdatePosition() const override { return _updatePosition; }
    void SetUpdatePosition(bool update) override { _updatePosition = update; }
    [[nodiscard]] bool UpdateRotation() const override { return _updateRotation; }
    void SetUpdateRotation(bool update) override { _updateRotation = update; }

    // Where the agent itself is; it moves on even while its object is not updated.
    [[nodiscard]] glm::vec3 NextPosition() const { return _position; }

    // One step of dt seconds; the frame calls it with the frame time.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override { _velocity = glm::vec3(0.0f); }
    void Update() override;

private:
    glm::vec3 _destination{0.0f};
    glm::vec3 _position{0.0f};
    glm::vec3 _velocity{0.0f};
    float _speed = 3.5f;
    float _stoppingDistance = 0.0f;
    bool _hasPath = false;
    bool _isStopped = false;
    bool _updatePosition = true;
    bool _updateRotation = true;
};

} // namespace Engine
