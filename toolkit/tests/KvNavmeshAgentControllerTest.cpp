// The navigation face over the engine agent: starting, stopping, path reset and switching, the speed
// read-out (also at a speed setting of 0), and the calls without an agent.
#include "toolkit/shared/navigation/KvNavmeshAgentController.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/NavAgent.h"

#include <cmath>

using Engine::GameObject;

namespace {

// The walker carries both the engine agent and the controller, joined by hand through the agent
// field. The tests give orders through the controller and mostly read the outcome from navAgent,
// so they check what reaches the engine.
class KvNavmeshAgentControllerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* walker = GameObject::Create("Walker");
        navAgent = walker->AddComponent<Engine::NavAgent>();
        navAgent->SetSpeed(2.0f);
        controller = walker->AddComponent<KvNavmeshAgentController>();
        controller->agent = navAgent;
    }
    Engine::NavAgent* navAgent = nullptr;
    KvNavmeshAgentController* controller = nullptr;
};

TEST_F(KvNavmeshAgentControllerTest, DrivesTheAgent) {
    // Stopping first gives the flag a value that the next call could wrongly clear.
    controller->StopAgent();
    controller->SetDestination({8, 0, 0}, false);
    EXPECT_TRUE(navAgent->IsStopped()) << "without startAgent the stopped flag stays";
    controller->SetDestination({8, 0, 0}, true);
    EXPECT_FALSE(navAgent->IsStopped());
    // One second at speed 2 covers about 2 of the 8 units, so the agent is still under way when
    // its speed is read.
    Seconds(1);
    EXPECT_NEAR(controller->GetSpeed(), 2.0f, 1e-4f);

    controller->ResetPath();
    EXPECT_TRUE(navAgent->IsStopped());
    EXPECT_FALSE(navAgent->HasPath());

    controller->UpdatePosition(false);
    controller->UpdateRotation(false);
    EXPECT_FALSE(navAgent->UpdatePosition());
    EXPECT_FALSE(navAgent->UpdateRotation());
    controller->DisableAgent();
    EXPECT_FALSE(navAgent->Enabled());
    controller->EnableAgent();
    EXPECT_TRUE(navAgent->Enabled());
}

TEST_F(KvNavmeshAgentControllerTest, SpeedIsTheVelocityLengthEvenAtASpeedSettingOfZero) {
    // A read-out that divided by the speed setting would compute 0 / 0 here and return NaN.
    navAgent->SetSpeed(0.0f);
    controller->SetDestination({8, 0, 0}, true);
    Frames(3);
    const float speed = controller->GetSpeed();
    EXPECT_FALSE(std::isnan(speed));
    EXPECT_EQ(speed, 0.0f);
}

TEST_F(KvNavmeshAgentControllerTest, WithoutAnAgentEachCallLogsAndDoesNothing) {
    // Only the controller's reference is cleared; the agent stays on the same object. The last
    // check therefore also shows that the controller does not look the component up by itself.
    controller->agent = nullptr;
    controller->SetDestination({8, 0, 0}, true);
    EXPECT_EQ(controller->GetSpeed(), 0.0f);
    EXPECT_TRUE(Logged("KvNavmeshAgentController.SetDestination: no agent set on Walker"));
    EXPECT_TRUE(Logged("KvNavmeshAgentController.GetSpeed: no agent set on Walker"));
    EXPECT_FALSE(navAgent->HasPath());
}

} // namespace
