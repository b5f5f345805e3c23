// KvNavmeshAgentBase: the small face through which toolkit games drive a navigation agent, so that a
// game can swap the agent behind it without touching its callers.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/NavAgent.h"

#include <glm/glm.hpp>

class KvNavmeshAgentBase : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::NavAgent> agent;

    virtual void UpdatePosition(bool updatePosition) = 0;
    virtual void UpdateRotation(bool updateRotation) = 0;
    virtual void SetDestination(glm::vec3 destination, bool startAgent) = 0;
    virtual void StartAgent() = 0;
    virtual void StopAgent() = 0;
    virtual void EnableAgent() = 0;
    virtual void DisableAgent() = 0;
    [[nodiscard]] virtual float GetSpeed() = 0;
    virtual void ResetPath() = 0;
};
