// INavigationAgent: what game code asks of a navigation agent. NavAgent fills it by moving in a straight
// line; an agent that follows a navigation mesh can take its place without changing the callers.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class INavigationAgent {
public:
    virtual ~INavigationAgent() = default;

    // Starts a path to the point; false when the agent cannot take one (switched off).
    virtual bool SetDestination(glm::vec3 destination) = 0;
    [[nodiscard]] virtual glm::vec3 Destination() const = 0;
    virtual void ResetPath() = 0;
    [[nodiscard]] virtual bool HasPath() const = 0;

    [[nodiscard]] virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    [[nodiscard]] virtual float StoppingDistance() const = 0;
    virtual void SetStoppingDistance(float distance) = 0;
    [[nodiscard]] virtual float RemainingDistance() const = 0;
    [[nodiscard]] virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    // World units per second of the last step.
    [[nodiscard]] virtual glm::vec3 Velocity() const = 0;
    // Whether the agent moves its object and turns it toward where it goes.
    [[nodiscard]] virtual bool UpdatePosition() const = 0;
    virtual void SetUpdatePosition(bool update) = 0;
    [[nodiscard]] virtual bool UpdateRotation() const = 0;
    virtual void SetUpdateRotation(bool update) = 0;
};

} // namespace Engine
