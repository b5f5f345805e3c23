// The straight-line navigation agent: speed, stopping distance, stop flag and reported velocity.
#include "engine/world/NavAgent.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

using namespace Engine;

namespace {

// Gives each test a walker with speed 2. The base SetUp runs first, before any object is created.
class NavAgentTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        agent = GameObject::Create("walker")->AddComponent<NavAgent>();
        agent->SetSpeed(2);
    }
    NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, WalksStraightAtItsSpeedAndStopsShort) {
    INavigationAgent& nav = *agent;
    nav.SetStoppingDistance(1);
    // The distance is sqrt(36 + 64) = 10 and the direction (0.6, 0, 0.8), so one second at speed 2
    // ends at (1.2, 0, 1.6).
    ASSERT_TRUE(nav.SetDestination({6, 0, 8}));
    EXPECT_FLOAT_EQ(nav.RemainingDistance(), 10.0f);
    agent->Advance(1.0f);
    EXPECT_NEAR(glm::distance(agent->GetTransform().Position(), glm::vec3(1.2f, 0, 1.6f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(nav.Velocity()), 2.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(agent->GetTransform().Forward(), glm::vec3(0.6f, 0, 0.8f)), 0.0f, 1e-5f);
    // 8 units remain and the agent stops 1 short, so three full steps and one shortened to 1 unit
    // bring it there; the other steps must not move it.
    for (int i = 0; i < 10; ++i)
        agent->Advance(1.0f);
    EXPECT_NEAR(nav.RemainingDistance(), 1.0f, 1e-5f);
    EXPECT_EQ(nav.Velocity(), glm::vec3(0.0f));
    // Arriving does not drop the path.
    EXPECT_TRUE(nav.HasPath());
}

TEST_F(NavAgentTest, StoppedOrWithoutPathItStaysPut) {
    agent->SetDestination({5, 0, 0});
    agent->SetIsStopped(true);
    Seconds(1);
    EXPECT_EQ(agent->GetTransform().Position(), glm::vec3(0.0f));
    // No new destination is set, so the agent must have kept the old one while stopped.
    agent->SetIsStopped(false);
    Seconds(1);
    EXPECT_NEAR(agent->GetTransform().Position().x, 2.0f, 0.05f);
    agent->ResetPath();
    Seconds(1);
    EXPECT_NEAR(agent->GetTransform().Position().x, 2.0f, 0.05f);
    // Without a path the remaining distance is 0, although the old goal at x = 5 is still 3 units
    // away.
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
}

} // namespace
