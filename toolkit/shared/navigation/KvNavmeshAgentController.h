// KvNavmeshAgentController: drives the engine's navigation agent. Without an agent every call writes an
// error line naming the component and does nothing (GetSpeed answers 0).
#pragma once

#include "toolkit/shared/navigation/KvNavmeshAgentBase.h"

class KvNavmeshAgentController : public KvNavmeshAgentBase {
public:
    void UpdatePosition(bool updatePosition) override;
    void UpdateRotation(bool updateRotation) override;
    // Sets the destination; with startAgent also clears the stopped flag.
    void SetDestination(glm::vec3 destination, bool startAgent) override;
    void StartAgent() override;
    void StopAgent() override;
    void EnableAgent() override;
    void DisableAgent() override;
    // The length of the agent's current velocity.
    [[nodiscard]] float GetSpeed() override;
    // Stops the agent, then drops its path.
    void ResetPath() override;

private:
    // The agent, or null after writing the error line for `call`.
    [[nodiscard]] Engine::NavAgent* Agent(const char* call);
};
