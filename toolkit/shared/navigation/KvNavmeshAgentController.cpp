// The agent calls behind the toolkit's navigation face.
#include "toolkit/shared/navigation/KvNavmeshAgentController.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <string>

// Each public call fetches the agent through here and passes its own name for the error line, so a
// caller must test the result for null before using it.
Engine::NavAgent* KvNavmeshAgentController::Agent(const char* call) {
    Engine::NavAgent* a = agent.Get();
    if (!a)
        Engine::Log::Error(
            std::string("KvNavmeshAgentController.") + call + ": no agent set on " + ToString(), this);
    return a;
}

void KvNavmeshAgentController::UpdatePosition(bool updatePosition) {
    if (Engine::NavAgent* a = Agent("UpdatePosition"))
        a->SetUpdatePosition(updatePosition);
}

void KvNavmeshAgentController::UpdateRotation(bool updateRotation) {
    if (Engine::NavAgent* a = Agent("UpdateRotation"))
        a->SetUpdateRotation(updateRotation);
}

// The agent is checked once up front, so a missing one gives a single error line instead of a
// second from StartAgent. With startAgent false the stopped flag stays as it was, and a stopped
// agent gets its new destination without being released.
void KvNavmeshAgentController::SetDestination(glm::vec3 destination, bool startAgent) {
    Engine::NavAgent* a = Agent("SetDestination");
    if (!a)
        return;
    a->SetDestination(destination);
    if (startAgent)
        StartAgent();
}

void KvNavmeshAgentController::StartAgent() {
    if (Engine::NavAgent* a = Agent("StartAgent"))
        a->SetIsStopped(false);
}

void KvNavmeshAgentController::StopAgent() {
    if (Engine::NavAgent* a = Agent("StopAgent"))
        a->SetIsStopped(true);
}

// Enabling and stopping are separate switches: this leaves the stopped flag alone, so an agent
// stopped earlier still needs StartAgent.
void KvNavmeshAgentController::EnableAgent() {
    if (Engine::NavAgent* a = Agent("EnableAgent"))
        a->SetEnabled(true);
}

void KvNavmeshAgentController::DisableAgent() {
    if (Engine::NavAgent* a = Agent("DisableAgent"))
        a->SetEnabled(false);
}

float KvNavmeshAgentController::GetSpeed() {
    // Speed setting x |v| / speed setting is |v| but for a setting of 0, where it is not a number.
    Engine::NavAgent* a = Agent("GetSpeed");
    // A velocity of (3, 0, 4) answers 5; vertical motion counts too.
    return a ? glm::length(a->Velocity()) : 0.0f;
}

void KvNavmeshAgentController::ResetPath() {
    Engine::NavAgent* a = Agent("ResetPath");
    if (!a)
        return;
    a->SetIsStopped(true);
    a->ResetPath();
}
