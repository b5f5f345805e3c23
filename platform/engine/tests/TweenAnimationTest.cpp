// The editor-style tween animation: plays on activation, restarts, and closes a panel by playing
// backwards in real time.
#include "engine/tween/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <cmath>
#include <string>

using namespace Engine;

namespace {

// Each test builds a panel through MakePanel, steps the clock with Frames and reads the scale
// back. The completion handler captures the fixture, so completions adds up over every play of
// that panel within a test.
class TweenAnimationTest : public Testing::EngineFixture {
protected:
    // Rounds rather than truncates, so a product that lands just under a whole number doesn't lose
    // a frame: 0.15 s gives 9 frames.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

    // A panel that pops in from scale 0, as the game shell's dialogues do.
    TweenAnimation* MakePanel(bool active = true, bool realTime = true) {
        // Created inactive because activation is what starts the play. The kind, end values,
        // duration and clock must be set before SetActive(true) below.
        GameObject* go = GameObject::Create("panel", false);
        auto* anim = go->AddComponent<TweenAnimation>();
        anim->animationType = TweenAnimationKind::Scale;
        anim->useFrom = true;
        anim->fromVector = glm::vec3(0.0f);
        anim->toVector = glm::vec3(1.0f);
        anim->duration = 0.3f;
        anim->easeType = Ease::Linear;
        anim->ignoreTimeScale = realTime;
        anim->onComplete.Add([this] { ++completions; });
        if (active)
            go->SetActive(true);
        return anim;
    }
    static float ScaleOf(const TweenAnimation* a) { return a->GetTransform().LocalScale().x; }

    int completions = 0;
};

TEST_F(TweenAnimationTest, PlaysWhenActivatedAndReportsCompletion) {
    TweenAnimation* panel = MakePanel();
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.0f) << "jumps to the from value at once";
    Frames(FramesFor(0.15));
    // 9 of the 18 frames that 0.3 s takes, so a linear scale from 0 to 1 stands at one half.
    EXPECT_NEAR(ScaleOf(panel), 0.5f, 0.02f);
    Frames(FramesFor(0.2));
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
    EXPECT_EQ(completions, 1);
}

// One clock setting and the scale expected half a second after closing starts.
struct ClockCase {
    const char* name;
    bool realTime;
    float scaleAfterHalfASecond;
};

class TweenAnimationClockTest : public TweenAnimationTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenAnimationClockTest, ClosesBackwardsWhileTheGameIsPaused) {
    TweenAnimation* panel = MakePanel(true, GetParam().realTime);
    // 24 frames outlast the 18 of the opening, so the panel is fully open before time stops.
    Frames(FramesFor(0.4));
    ASSERT_FLOAT_EQ(ScaleOf(panel), 1.0f);
    Time::SetTimeScale(0.0f); // an open panel pauses the level
    panel->PlayBackwards();
    Frames(FramesFor(0.5));
    // On real time, 30 frames are more than the 18 needed to run back to 0. On scaled time no time
    // passes, so the panel stays at 1.
    EXPECT_NEAR(ScaleOf(panel), GetParam().scaleAfterHalfASecond, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenAnimationClockTest,
                         ::testing::Values(ClockCase{"RealTime", true, 0.0f},
                                           ClockCase{"Scaled", false, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenAnimationTest, ReactivationAndRestartPlayFromTheStart) {
    TweenAnimation* panel = MakePanel();
    Frames(FramesFor(0.4));
    // Switching off and on again must replay from the from value, not keep the finished state.
    panel->GetGameObject().SetActive(false);
    panel->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.0f);
    Frames(FramesFor(0.15));
    EXPECT_NEAR(ScaleOf(panel), 0.5f, 0.02f);
    panel->Restart();
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.0f);
    Frames(FramesFor(0.4));
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
    // One completion from the first play and one from the restarted play. The play that Restart
    // cut off halfway adds none.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, WithoutAutoPlayWaitsForCode) {
    TweenAnimation* pulse = MakePanel(false);
    pulse->autoPlay = false;
    // Without a from value the tween starts at the object's own scale of 1, so the later run goes
    // from 1 to 2.
    pulse->useFrom = false;
    pulse->toVector = glm::vec3(2.0f);
    pulse->GetGameObject().SetActive(true);
    Frames(FramesFor(0.4));
    EXPECT_FLOAT_EQ(ScaleOf(pulse), 1.0f);
    pulse->PlayBackwards(); // never played: nothing to go back to
    pulse->Restart();
    Frames(FramesFor(0.4));
    EXPECT_FLOAT_EQ(ScaleOf(pulse), 2.0f);
}

TEST_F(TweenAnimationTest, ColourKindWithoutAccessorsLogsAndPlaysNothing) {
    GameObject* go = GameObject::Create("label", false);
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationKind::Color;
    go->SetActive(true);
    EXPECT_TRUE(Logged("needs a colour getter and setter"));
    // Refusing to play leaves the component with an inactive tween handle that can still be
    // queried.
    EXPECT_FALSE(anim->GetTween().IsActive());
}

TEST_F(TweenAnimationTest, FadeThroughAColourAccessor) {
    Color colour = Color::White();
    GameObject* go = GameObject::Create("image", false);
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationKind::Fade;
    anim->toFloat = 0.0f;
    anim->duration = 0.2f;
    // Both accessors refer to the local colour, which therefore has to outlive the frames run
    // below.
    anim->colorGetter = [&] { return colour; };
    anim->colorSetter = [&](Color c) { colour = c; };
    go->SetActive(true);
    Frames(FramesFor(0.25));
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
}

} // namespace
