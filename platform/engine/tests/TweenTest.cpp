// Tweens on the frame loop: timing, the default ease, time scale, loops, kill safety, jumps, rotations
// and start values read when a tween's turn comes.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/util/EnumNames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace Engine;

namespace {

// Tests create a target, start tweens on it and step whole frames. Expected values follow from
// frames run divided by frames in the duration, passed through the ease.
class TweenTest : public Testing::EngineFixture {
protected:
    Transform& Make(const std::string& name = "target") { return GameObject::Create(name)->GetTransform(); }
    // Frames of the fixture's 1/60 s clock.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
};

TEST_F(TweenTest, MoveUsesTheDefaultEaseAndLandsOnTheTarget) {
    EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
    Transform& t = Make();
    int completions = 0;
    // The handle is kept so the test can ask about the tween after it has ended.
    Tween tween = Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(t.Position().x, 0.0f) << "nothing moves before the tween pass";
    Frames(FramesFor(0.5));
    EXPECT_NEAR(t.Position().x, 7.5f, 0.01f); // OutQuad(0.5) = 0.75
    Frames(FramesFor(0.5));
    EXPECT_FLOAT_EQ(t.Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive()) << "auto-killed after completing";
    tween.Restart(); // inert handle
    Frames(5);
    EXPECT_FLOAT_EQ(t.Position().x, 10.0f);
}

TEST_F(TweenTest, ChangedDefaultEaseAppliesToLaterTweens) {
    // The default is static state on Tween, so it has to be set before the tween is created.
    // Linear gives 5 at half time, where OutQuad would give 7.5.
    Tween::SetDefaultEase(Ease::Linear);
    Transform& t = Make();
    Tweens::MoveX(t, 10.0f, 1.0f);
    Frames(FramesFor(0.5));
    EXPECT_NEAR(t.Position().x, 5.0f, 0.01f);
}

// One update mode and the x expected after half a second with time scale 0.
struct TimeScaleCase {
    const char* name;
    bool realTime;
    float expectedX;
};

class TweenTimeScaleTest : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeScaleTest, TimeScaleZeroFreezesOnlyScaledTweens) {
    Transform& t = Make();
    // SetUpdate(true) puts the tween on real time. It then covers 30 of 60 frames and reaches 5,
    // while the scaled one stays at 0.
    Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(GetParam().realTime);
    Time::SetTimeScale(0.0f);
    Frames(FramesFor(0.5));
    EXPECT_NEAR(t.Position().x, GetParam().expectedX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"Scaled", false, 0.0f},
                                           TimeScaleCase{"RealTime", true, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One loop type with the values that tell it apart from the others, during the second round and
// after it.
struct LoopCase {
    const char* name;
    LoopType type;
    float atQuarterPastOne; // x after 1.25 s of two 1 s rounds from 0 to 10
    float atEnd;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, TwoRounds) {
    Transform& t = Make();
    Tween tween = Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, GetParam().type);
    Frames(FramesFor(1.25));
    // A quarter into the second round, Restart is at 2.5 again, Yoyo has come back from 10 to 7.5,
    // and Incremental has gone on from 10 to 12.5.
    EXPECT_NEAR(t.Position().x, GetParam().atQuarterPastOne, 0.02f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    // 135 frames in all, past the 120 that two rounds take, so the end value is settled and the
    // tween has been killed.
    Frames(FramesFor(1.0));
    EXPECT_NEAR(t.Position().x, GetParam().atEnd, 1e-4f);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2.5f, 10.0f},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 0.0f},
                                           LoopCase{"Incremental", LoopType::Incremental, 12.5f, 20.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessYoyoKeepsPlayingUntilKilled) {
    Transform& t = Make();
    // A loop count of -1 never runs out, so only Kill ends this tween.
    Tween pulse = Tweens::Scale(t, 0.9f, 0.35f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // A round takes 21 frames and this runs 153, so seven rounds end at frame 147 with the scale
    // at 0.9. Six frames into the eighth it is near 0.93, strictly between the limits checked
    // below.
    Frames(FramesFor(0.35 * 7 + 0.1)); // into the eighth round, on its way back up
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    const float s = t.LocalScale().x;
    EXPECT_GT(s, 0.9f);
    EXPECT_LT(s, 1.0f);
    pulse.Kill();
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, KillingInsideOnCompleteIsSafe) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Tween other = Tweens::MoveX(b, 10.0f, 1.0f);
    // Declared ahead of its assignment so that the completion callback can capture it by reference
    // and kill the tween that is calling it.
    Tween self;
    int kills = 0;
    self = Tweens::MoveX(a, 1.0f, 0.1f).OnKill([&] { ++kills; }).OnComplete([&] {
        self.Kill();
        other.Kill();
        // By now both tweens have been killed by handle, so this sweeps up tweens already on their
        // way out. The kill callback must still run just once.
        Tweens::KillAll();
        Tweens::MoveY(a, 1.0f, 0.1f); // and start a new one from inside
    });
    // 12 frames: the first move needs 6, and the move started inside its callback begins only
    // then. That is why a second wait comes before y is checked.
    Frames(FramesFor(0.2));
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FLOAT_EQ(a.Position().x, 1.0f);
    Frames(FramesFor(0.2));
    EXPECT_FLOAT_EQ(a.Position().y, 1.0f);
    // Nothing may linger, neither the killed tweens nor the one started from the callback.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    Transform& t = Make();
    int completions = 0, kills = 0;
    Tween a = Tweens::MoveX(t, 4.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Frames(3);
    // Passing true finishes the tween first: the target jumps to 4 and the completion callback
    // runs before the kill is counted.
    a.Kill(true);
    EXPECT_FLOAT_EQ(t.Position().x, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);

    Tween b = Tweens::MoveX(t, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(3);
    const float x = t.Position().x;
    b.Kill();
    Frames(3);
    // A plain kill leaves the target where it was, part of the way from 4 to 0, and completions
    // stays at 1.
    EXPECT_FLOAT_EQ(t.Position().x, x);
    EXPECT_EQ(completions, 1);
}

// A jump count; the peak and the landing point expected are the same for each.
struct JumpCase {
    const char* name;
    int jumps;
};

class TweenJumpTest : public TweenTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(TweenJumpTest, ArcPeaksAtItsPower) {
    Transform& t = Make();
    t.SetPosition({0, 1, 0});
    Tweens::Jump(t, {6, 1, 0}, 2.0f, GetParam().jumps, 1.2f).SetEase(Ease::Linear);
    float peak = 0.0f;
    // Steps one frame at a time because the peak is passed in mid-flight and can't be read at the
    // end.
    for (int i = 0; i < FramesFor(1.2); ++i) {
        Frames(1);
        peak = std::max(peak, t.Position().y);
    }
    // Start height 1 plus jump power 2. In 72 frames a single jump peaks at frame 36, and three
    // jumps of 24 frames peak at 12, 36 and 60, so a sampled frame falls on each top.
    EXPECT_NEAR(peak, 3.0f, 0.01f);
    EXPECT_NEAR(t.Position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(t.Position().y, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Counts, TweenJumpTest, ::testing::Values(JumpCase{"One", 1}, JumpCase{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A start and an end yaw on either side of zero, 20 degrees apart the short way.
struct RotateCase {
    const char* name;
    float fromYaw;
    float toYaw;
};

class TweenRotateTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

// Signed yaw in (-180, 180].
float Yaw(const Transform& t) {
    // Folds angles above 180 to negative ones, so 350 reads as -10 and distance from zero can be
    // compared by absolute value.
    float y = t.EulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

TEST_P(TweenRotateTest, TakesTheShortWayAcrossZero) {
    Transform& t = Make();
    t.SetEulerAngles({0, GetParam().fromYaw, 0});
    Tweens::Rotate(t, {0, GetParam().toYaw, 0}, 1.0f).SetEase(Ease::Linear);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(Yaw(t)));
        // The 30th of 60 frames, counting from zero.
        if (i == 29) {
            EXPECT_NEAR(Yaw(t), 0.0f, 0.5f) << "halfway is at 0";
        }
    }
    // The short way stays within 10 degrees of zero. The long way would pass through 180.
    EXPECT_LE(widest, 10.01f) << "never swings the long way round";
    // Compared with the raw angle, not the folded one, since the case gives 350 rather than -10.
    EXPECT_NEAR(t.EulerAngles().y, GetParam().toYaw, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Directions, TweenRotateTest,
                         ::testing::Values(RotateCase{"Up", 350.0f, 10.0f},
                                           RotateCase{"Down", 10.0f, 350.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LookAtTurnsTowardThePoint) {
    Transform& t = Make();
    t.SetPosition({1, 0, 1});
    Tweens::LookAt(t, {1, 0, -5}, 0.5f);
    Frames(FramesFor(0.5));
    // The point has the same x and y and a smaller z, so a finished turn faces straight along -z.
    EXPECT_NEAR(t.Forward().z, -1.0f, 1e-4f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform& t = Make();
    Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(FramesFor(0.25));
    t.SetPosition({4, 0, 0}); // moved by someone else while the tween waits
    // 15 more frames end the 30-frame delay, and 30 frames cover half the move. Had the start been
    // read at creation, x would be 5 instead of 7.
    Frames(FramesFor(0.25) + FramesFor(0.5));
    EXPECT_NEAR(t.Position().x, 7.0f, 0.02f); // halfway from 4 to 10
}

TEST_F(TweenTest, RelativeMoveAddsToTheStart) {
    Transform& t = Make();
    t.SetPosition({1, 2, 3});
    // The vector becomes an offset: (1, 2, 3) plus (1, 0, 0) ends at x = 2 with z unchanged.
    Tweens::Move(t, {1, 0, 0}, 0.2f).SetRelative();
    Frames(FramesFor(0.3));
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t.Position().z, 3.0f, 1e-5f);
}

TEST_F(TweenTest, BackwardsAfterAFinishedPlayReturnsToTheStart) {
    Transform& t = Make();
    // Without this the tween would be killed on completing, and there would be nothing left to
    // play backwards or restart.
    Tween tween = Tweens::MoveX(t, 10.0f, 0.5f).SetAutoKill(false);
    Frames(FramesFor(0.6));
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    // A finished tween that is kept alive is still active but no longer counts as playing.
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    tween.PlayBackwards();
    Frames(FramesFor(0.6));
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
    EXPECT_TRUE(tween.IsActive()) << "reaching the start rewinds; it does not kill";
    tween.Restart();
    Frames(FramesFor(0.6));
    EXPECT_FLOAT_EQ(t.Position().x, 10.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Transform& t = Make();
    Tween tween = Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(FramesFor(0.5));
    tween.Pause();
    // 30 frames while paused must not count. After Play, 15 more frames lead from 5 to 7.5.
    Frames(FramesFor(0.5));
    EXPECT_NEAR(t.Position().x, 5.0f, 0.02f);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    tween.Play();
    Frames(FramesFor(0.25));
    EXPECT_NEAR(t.Position().x, 7.5f, 0.02f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    GameObject* go = GameObject::Create("doomed");
    int calls = 0;
    Tween tween = Tweens::Move(go->GetTransform(), {5, 0, 0}, 1.0f)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    Frames(2);
    // The update callback has had two frames to run, so the test compares with this count rather
    // than with zero.
    const int before = calls;
    DestroyImmediate(go);
    Frames(FramesFor(1.2));
    // Not even the kill callback runs, though the wait goes well beyond the tween's full second.
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweens) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Tweens::MoveX(a, 1.0f, 1.0f);
    Tweens::ScaleY(a, 2.0f, 1.0f);
    Tween kept = Tweens::MoveX(b, 1.0f, 1.0f);
    int flag = 0;
    // A getter and setter tween has no transform to be found by. SetTarget gives it an address as
    // its key, and any object's address will do.
    Tweens::To([&] { return 0.0f; }, [&](float) { ++flag; }, 1.0f, 1.0f).SetTarget(&flag);
    EXPECT_EQ(Tweens::PlayingCount(), 4);
    // The return value is the number of tweens killed: the move and the scale on a, but not the
    // move on b.
    EXPECT_EQ(Tweens::KillTarget(&a), 2);
    EXPECT_EQ(Tweens::KillTarget(&flag), 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::PlayingCount(), 1);
}

TEST_F(TweenTest, GetterSetterTweensForFloatsAndColours) {
    float weight = 0.0f;
    Color colour = Color::Red();
    Tweens::To([&] { return weight; }, [&](float w) { weight = w; }, 100.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::FadeTo([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frames(FramesFor(0.25));
    // 15 of 30 frames: the float is halfway from 0 to 100 and the alpha halfway from 1 to 0.
    EXPECT_NEAR(weight, 50.0f, 0.2f);
    EXPECT_NEAR(colour.a, 0.5f, 0.01f);
    // A fade writes the whole colour back through the setter, so the red channel shows that only
    // alpha was changed.
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    Frames(FramesFor(0.3));
    EXPECT_FLOAT_EQ(weight, 100.0f);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    // The last argument selects real time, which lets the call come due although the time scale is
    // set to 0 next.
    Tweens::DelayedCall(
        0.5f, [&] { ++calls; }, true);
    Time::SetTimeScale(0.0f); // real time: still runs
    // 27 frames fall short of the 30 in half a second. The 6 after them pass it.
    Frames(FramesFor(0.45));
    EXPECT_EQ(calls, 0);
    Frames(FramesFor(0.1));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenStillFinishes) {
    Transform& t = Make("thrower");
    // The exception must be caught around the callback. Otherwise it would leave the frame loop
    // and fail the test before the checks below.
    Tween tween = Tweens::MoveX(t, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Frames(FramesFor(0.2));
    EXPECT_TRUE(Logged("boom"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsOnItsTarget) {
    // Walks the enum itself, so an ease added later is held to the same end points. The trace
    // names the one that fails.
    for (const Ease e : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f);
    }
    // Flash blinks back to the start in the middle of its time.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    // The first third goes all the way to the target. Together with the return at two thirds and
    // the end at 1, Flash reaches the target twice.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
}

TEST_F(TweenTest, CurveEasesTheTween) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-5f); // flat tangents: 3s^2 - 2s^3
    // The line runs from (0, 0) to (2, 4), so its slope of 2 gives 1 at time 0.5.
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.0f, 1e-5f);
    // Outside its keys the curve holds the nearest end value instead of extrapolating.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 1.0f);

    Transform& t = Make();
    Tweens::MoveX(t, 8.0f, 1.0f).SetEase(curve);
    Frames(FramesFor(0.25));
    // The curve takes the place of a named ease: a quarter of the time gives 0.15625 of the
    // distance, so x is 1.25 and not the 2 of a linear move.
    EXPECT_NEAR(t.Position().x, 8.0f * 0.15625f, 0.05f);
}

} // namespace
