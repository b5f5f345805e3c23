// Sequences: where append, join, insert, intervals and callbacks land in time, start values read at
// each step's turn, loops, and kills from inside the running sequence.
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Builds sequences on a fixture that steps time frame by frame, then compares positions, callback
// logs and tween counts with values worked out by hand. Make supplies the moving object, LinearX
// keeps the easing linear so that an expected position is plain proportion, and FramesFor turns a
// time into the frame count given to Frames. A test adds its steps before the first frame, because
// a sequence that has started takes no more. Callbacks capture locals by reference, so those
// locals have to live for as long as frames run.
class SequenceTest : public Testing::EngineFixture {
protected:
    Transform& Make(const std::string& name) { return GameObject::Create(name)->GetTransform(); }
    // Rounds to the nearest frame, so a product a hair under a whole number does not lose one:
    // 0.55 s is 33 frames.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
    static Tween LinearX(Transform& t, float to, float duration) {
        return Tweens::MoveX(t, to, duration).SetEase(Ease::Linear);
    }
};

// Append starts at the sequence's current end, Join at the start of the step appended last, and
// Insert at an absolute time. The length is therefore 1 + 1 + 0.5 = 2.5 s, with the joined and
// inserted steps lying inside it.
TEST_F(SequenceTest, AppendJoinAndInsertLandEachTargetOnTime) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence()
                     .Append(LinearX(a, 1.0f, 1.0f))        // a: 0 .. 1 s
                     .Join(LinearX(b, 2.0f, 0.5f))          // b: 0 .. 0.5 s
                     .Insert(0.25f, LinearX(c, 3.0f, 0.5f)) // c: 0.25 .. 0.75 s
                     .Append(LinearX(a, 5.0f, 1.0f))        // a again: 1 .. 2 s, from where the first left it
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { calls.push_back("end"); })
                     .InsertCallback(0.5f, [&] { calls.push_back("half"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Check {
        double at;
        float a, b, c;
    };
    // At 0.5 s the inserted step has run 0.25 of its 0.5 s, so c is at 1.5. At 1.5 s the second
    // move of a is halfway from 1 to 5, so a is at 3.
    const Check checks[] = {
        {0.5, 0.5f, 2.0f, 1.5f},
        {1.0, 1.0f, 2.0f, 3.0f},
        {1.5, 3.0f, 2.0f, 3.0f},
        {2.0, 5.0f, 2.0f, 3.0f},
    };
    double now = 0.0;
    for (const Check& k : checks) {
        // Plays only the time since the previous row, as the sequence keeps running between
        // checks.
        Frames(FramesFor(k.at - now));
        now = k.at;
        SCOPED_TRACE(k.at);
        EXPECT_NEAR(a.Position().x, k.a, 0.02f);
        EXPECT_NEAR(b.Position().x, k.b, 0.02f);
        // The tolerance is less than one frame of this movement: c covers 6 units a second, 0.1 a
        // frame, so starting one frame off would fail at 0.5 s.
        EXPECT_NEAR(c.Position().x, k.c, 0.02f);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    // Goes 0.05 s past the end at 2.5 s, so rounding in the summed frame times cannot leave the
    // last callback waiting.
    Frames(FramesFor(0.55));
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AStepReadsItsStartWhenItsTurnComes) {
    Transform& t = Make("t");
    Tweens::NewSequence().AppendInterval(0.5f).Append(LinearX(t, 10.0f, 1.0f));
    Frames(FramesFor(0.25));
    t.SetPosition({4, 0, 0}); // moved before the step's turn
    Frames(FramesFor(0.75));
    // The step begins at 0.5 s from x = 4 and is halfway to 10 at 1 s, giving 7. A start read at
    // build time would give 5.
    EXPECT_NEAR(t.Position().x, 7.0f, 0.02f);
}

TEST_F(SequenceTest, AJoinedStepWithADelayStartsWhenItsDelayEnds) {
    Transform& t = Make("label");
    Color colour = Color::White();
    // The fade reads and writes colour through its two lambdas. Joined at 0 with a delay of 0.5 s,
    // it runs from 0.5 to 0.9 s.
    Tweens::NewSequence()
        .Append(Tweens::Jump(t, {0, 80, 0}, 20.0f, 1, 1.0f))
        .Join(Tweens::FadeTo([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 0.4f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f));
    Frames(FramesFor(0.25));
    colour.a = 0.8f; // changed before the fade's turn: the fade starts from here
    Frames(FramesFor(0.45));
    // At 0.7 s the fade is halfway from 0.8 to 0.
    EXPECT_NEAR(colour.a, 0.4f, 0.02f);
    Frames(FramesFor(0.35));
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
}

TEST_F(SequenceTest, ALongFrameVisitsStepsInTimeOrder) {
    Transform& t = Make("t");
    // Inserted first but placed later: it must still start from where the earlier step ends.
    Sequence s =
        Tweens::NewSequence().Insert(1.0f, LinearX(t, 5.0f, 1.0f)).Insert(0.0f, LinearX(t, 1.0f, 1.0f));
    // One jump crosses the whole first step and half of the second. The first must be finished at
    // 1 before the second reads its start, which gives 3; a start of 0 would give 2.5.
    s.Goto(1.5f);
    EXPECT_NEAR(t.Position().x, 3.0f, 1e-4f);
    s.Complete();
    EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
}

// Taking a tween into a sequence hands over control of it: it does not advance alone, its own
// handle cannot kill it, and the playing count covers just the sequence.
TEST_F(SequenceTest, NestedTweensRunOnlyWithTheirSequence) {
    Transform& t = Make("t");
    Tween step = LinearX(t, 1.0f, 1.0f);
    Sequence s = Tweens::NewSequence().Append(step);
    s.Pause();
    Frames(10);
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
    step.Kill(); // the sequence owns it now
    // The refused Kill leaves a warning and no other effect, as the move still reaches 1 at the
    // end.
    EXPECT_TRUE(Logged("controlled by its sequence", LogLevel::Warning));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    s.Play();
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    Frames(FramesFor(1.05));
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
}

TEST_F(SequenceTest, KillingTheRunningSequenceFromInsideIsSafe) {
    Transform& t = Make("t");
    Sequence s;
    int completions = 0;
    int kills = 0;
    // The variable s is declared beforehand because the step's callback captures it by reference
    // and runs only after this assignment is done.
    s = Tweens::NewSequence()
            .Append(LinearX(t, 1.0f, 0.2f).OnComplete([&] { s.Kill(); }))
            .Append(LinearX(t, 9.0f, 0.2f))
            .AppendCallback([&] { ++completions; })
            .OnComplete([&] { ++completions; })
            .OnKill([&] { ++kills; });
    Frames(FramesFor(0.3));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(kills, 1);
    // Runs to 0.6 s, past the 0.2 to 0.4 s slot of the second step, so a surviving step would have
    // carried x to 9.
    Frames(FramesFor(0.3));
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, KillingFromACallbackStopsLaterSteps) {
    Transform& t = Make("t");
    Sequence s;
    // The callback and the last step both fall at 0.2 s, so KillAll has to stop a step that is due
    // at the very same moment.
    s = Tweens::NewSequence()
            .Append(LinearX(t, 1.0f, 0.2f))
            .AppendCallback([&] { Tweens::KillAll(); })
            .Append(LinearX(t, 9.0f, 0.2f));
    Frames(FramesFor(0.6));
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsPutStepsBackAndRepeatCallbacks) {
    Transform& t = Make("t");
    int calls = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(LinearX(t, 1.0f, 0.5f))
                     .Append(LinearX(t, 2.0f, 0.5f))
                     .InsertCallback(0.0f, [&] { ++calls; })
                     .SetLoops(2, LoopType::Restart);
    Frames(FramesFor(1.25));
    // A round lasts 1 s, so 1.25 s is halfway through the first step of round two, between 0 and
    // 1. The callback at 0 has fired once in each round.
    EXPECT_NEAR(t.Position().x, 0.5f, 0.02f) << "second round from the first step's start";
    EXPECT_EQ(calls, 2);
    Frames(FramesFor(0.8));
    EXPECT_FLOAT_EQ(t.Position().x, 2.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysBack) {
    Transform& t = Make("t");
    Tweens::NewSequence()
        .Append(LinearX(t, 1.0f, 0.5f))
        .Append(LinearX(t, 2.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    Frames(FramesFor(1.25));
    // The way back begins at 1 s. After 0.25 s of it the second step is halfway from 2 to 1, and
    // the end position is the original 0.
    EXPECT_NEAR(t.Position().x, 1.5f, 0.02f);
    Frames(FramesFor(0.8));
    EXPECT_FLOAT_EQ(t.Position().x, 0.0f);
}

TEST_F(SequenceTest, JumpAndTurnJoinedLikeASeatingHop) {
    Transform& t = Make("passenger");
    // The start of 350 and the target of 20 lie on either side of the wrap at 360. Only the final
    // angle is checked, not the way taken.
    t.SetEulerAngles({0, 350, 0});
    bool done = false;
    Tweens::NewSequence()
        .Append(Tweens::Jump(t, {2, 0, 2}, 2.0f, 1, 0.35f))
        .Join(Tweens::Rotate(t, {0, 20, 0}, 0.35f))
        .OnComplete([&] { done = true; });
    Frames(FramesFor(0.4));
    EXPECT_TRUE(done);
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.EulerAngles().y, 20.0f, 0.01f);
}

TEST_F(SequenceTest, AddingAfterTheStartIsRefused) {
    Transform& t = Make("t");
    Sequence s = Tweens::NewSequence().Append(LinearX(t, 1.0f, 1.0f));
    // One frame is enough to count as started; the Append after it is logged and leaves the
    // duration at 1 s.
    Frames(1);
    Tween late = LinearX(t, 5.0f, 1.0f);
    s.Append(late);
    EXPECT_TRUE(Logged("after the sequence started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

} // namespace

namespace {

// The sequence is listed before the tween it then takes in; killing it before the next frame's tidy-up
// must not leave that tween's entry pointing at a freed tween (the sanitizer build catches a read).
TEST_F(SequenceTest, KillingASequenceMadeThisFrameFreesItsStepsCleanly) {
    Transform& a = Make("a");
    Sequence s = Tweens::NewSequence();
    Tween step = LinearX(a, 1.0f, 1.0f);
    s.Append(step);
    s.Kill();
    // No frame ran between creation and Kill, so these are the first updates to meet the
    // leftovers. The step must not have written to a.
    Frames(2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(step.IsActive());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    EXPECT_FLOAT_EQ(a.Position().x, 0.0f);
}

} // namespace
