// The move and scale components: a new scale-in replaces a running one, scale-outs are never stopped,
// a scale-out shrinks from wherever the object is, a move switched off snaps back to rest, and the
// move ends at the resting place in world space.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "toolkit/shared/tweens/KvDoMove.h"
#include "toolkit/shared/tweens/KvDoScale.h"

#include <glm/glm.hpp>

namespace {

using KvDoTweensTest = Engine::Testing::EngineFixture;

constexpr float kNear = 1e-4f;

// The object is created inactive because the component takes its resting scale on first
// activation. The scale and runOnStart must both be set before SetActive(true).
KvDoScale* MakeScaled(glm::vec3 rest) {
    Engine::GameObject* g = Engine::GameObject::Create("Scaled", false);
    g->GetTransform().SetLocalScale(rest);
    auto* scale = g->AddComponent<KvDoScale>();
    // Keeps activation from starting a scale-in, so the only tweens are those the test starts.
    scale->runOnStart = false;
    g->SetActive(true);
    return scale;
}

TEST_F(KvDoTweensTest, ActivationPopsInToTheRestingScaleCapturedOnce) {
    Engine::GameObject* g = Engine::GameObject::Create("Pop", false);
    g->GetTransform().SetLocalScale(glm::vec3(2.0f));
    g->AddComponent<KvDoScale>();
    g->SetActive(true);
    // The scale drops to zero during activation itself, before any frame runs, so the object is
    // never seen at full size first.
    EXPECT_EQ(g->GetTransform().LocalScale(), glm::vec3(0.0f));
    Seconds(0.55);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 2.0f, kNear);
    // A later edit of the rest pose is not picked up.
    g->SetActive(false);
    g->GetTransform().SetLocalScale(glm::vec3(5.0f));
    g->SetActive(true);
    // The second activation pops in again, but towards the 2 captured the first time and not the 5
    // just written.
    Seconds(0.55);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 2.0f, kNear);
}

TEST_F(KvDoTweensTest, ASecondScaleInDropsTheFirstWithoutItsCallback) {
    KvDoScale* scale = MakeScaled(glm::vec3(1.0f));
    int first = 0;
    int second = 0;
    scale->ScaleIn([&] { ++first; });
    // Leaves the first scale-in part way, so the second has something running to replace.
    Seconds(0.3);
    scale->ScaleIn([&] { ++second; });
    EXPECT_EQ(scale->GetTransform().LocalScale(), glm::vec3(0.0f)) << "back to zero at once";
    // By now 0.9 s have passed since the first call, long enough for it to have finished had it
    // survived. Its count of 0 therefore means it was dropped, not that it is late.
    Seconds(0.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(scale->GetTransform().LocalScale().y, 1.0f, kNear);
}

TEST_F(KvDoTweensTest, TwoScaleOutsBothRunToZeroAndBothCallBack) {
    KvDoScale* scale = MakeScaled(glm::vec3(1.0f));
    int calls = 0;
    scale->ScaleOut([&] { ++calls; });
    // The frames put the two scale-outs out of step, so both are running on the same transform at
    // once.
    Frames(2);
    scale->ScaleOut([&] { ++calls; });
    Seconds(0.6);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(scale->GetTransform().LocalScale().x, 0.0f, kNear);
}

TEST_F(KvDoTweensTest, AScaleOutDuringAScaleInShrinksFromTheSizeReached) {
    KvDoScale* scale = MakeScaled(glm::vec3(1.0f));
    // With linear easing the size follows time evenly, so a quarter of a second gives roughly half
    // size. The 0.3 to 0.7 window leaves room for the frame step.
    scale->easeIn = Engine::Ease::Linear;
    scale->easeOut = Engine::Ease::Linear;
    int scaledIn = 0;
    int scaledOut = 0;
    scale->ScaleIn([&] { ++scaledIn; });
    Seconds(0.25);
    const float reached = scale->GetTransform().LocalScale().x;
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    scale->ScaleOut([&] { ++scaledOut; });
    Frames(1);
    // One frame later the size is a little below the one reached. A scale-out that began at the
    // resting size would be larger here, and one that jumped to the end would be 0.
    EXPECT_LT(scale->GetTransform().LocalScale().x, reached);
    EXPECT_GT(scale->GetTransform().LocalScale().x, 0.0f);
    Seconds(0.6);
    // Starting the scale-out also ends the scale-in, and the callback of the scale-in is lost with
    // it.
    EXPECT_EQ(scaledIn, 0);
    EXPECT_EQ(scaledOut, 1);
    EXPECT_NEAR(scale->GetTransform().LocalScale().x, 0.0f, kNear);
}

TEST_F(KvDoTweensTest, TimeScaleZeroHoldsTheTweens) {
    KvDoScale* scale = MakeScaled(glm::vec3(1.0f));
    Engine::Time::SetTimeScale(0.0f);
    int done = 0;
    scale->ScaleOut([&] { ++done; });
    Seconds(2.0);
    EXPECT_EQ(done, 0);
    // The comparison can be exact because no step of the tween has been applied yet.
    EXPECT_EQ(scale->GetTransform().LocalScale(), glm::vec3(1.0f));
    Engine::Time::SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_EQ(done, 1);
}

// The parent sits at x 10 with scale 2, so the resting local x of 1 lies at world x 10 + 2 * 1 =
// 12. The start point has no parent, which makes a mix-up of local and world space show in the
// numbers.
struct MoveScene {
    MoveScene() {
        parent = Engine::GameObject::Create("Parent");
        parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
        from = Engine::GameObject::Create("From");
        from->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        // Left inactive so that the resting place, the start point and the test's own settings are
        // in place before the component wakes up.
        object = Engine::GameObject::Create("Moving", false, &parent->GetTransform());
        object->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        move = object->AddComponent<KvDoMove>();
        move->moveFrom = from;
    }
    Engine::GameObject* parent;
    Engine::GameObject* from;
    Engine::GameObject* object;
    KvDoMove* move;
};

TEST_F(KvDoTweensTest, AMoveStartsAtItsPointAndEndsAtRestInWorldSpace) {
    MoveScene s;
    s.move->runOnEnable = false;
    s.object->SetActive(true);
    int done = 0;
    s.move->MoveTo([&] { ++done; });
    // The jump to the start point happens inside MoveTo, without waiting for a frame.
    EXPECT_EQ(s.object->GetTransform().Position(), glm::vec3(0.0f, 5.0f, 0.0f));
    Seconds(0.25);
    // Halfway from x 0 to x 12 is 6; the wide tolerance covers the frame step.
    EXPECT_NEAR(s.object->GetTransform().Position().x, 6.0f, 0.1f) << "linear by default";
    Seconds(0.3);
    EXPECT_EQ(done, 1);
    const glm::vec3 end = s.object->GetTransform().Position();
    EXPECT_NEAR(end.x, 12.0f, kNear) << "the parent's transform applied to the resting local position";
    EXPECT_NEAR(end.y, 0.0f, kNear);
    EXPECT_NEAR(s.object->GetTransform().LocalPosition().x, 1.0f, kNear);
}

TEST_F(KvDoTweensTest, AMoveSwitchedOffMidwayStopsWithoutItsCallbackAndSnapsBack) {
    MoveScene s;
    s.object->SetActive(true);
    int done = 0;
    s.move->MoveTo([&] { ++done; });
    Seconds(0.2);
    s.object->SetActive(false);
    // The snap back happens during deactivation and restores the resting position exactly, hence
    // no tolerance.
    EXPECT_EQ(s.object->GetTransform().LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    // Time enough for a leftover tween to move the object or call back if switching off had not
    // ended it.
    Seconds(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(s.object->GetTransform().LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(KvDoTweensTest, AMoveFollowsItsCurveWhenAskedAndWithoutAStartPointStaysAtRest) {
    MoveScene s;
    s.move->runOnEnable = false;
    s.move->useCurves = true;
    s.move->animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f); // never leaves the start
    s.object->SetActive(true);
    s.move->MoveTo();
    Seconds(0.3);
    // Without the curve a linear move would be down to about y 2 by now, so still being at 5 shows
    // that the curve drives the position.
    EXPECT_NEAR(s.object->GetTransform().Position().y, 5.0f, kNear);

    s.move->moveFrom = nullptr;
    int done = 0;
    // With no start point the callback runs inside the call itself; no frame passes before the
    // checks below.
    s.move->MoveTo([&] { ++done; });
    EXPECT_TRUE(Logged("KvDoMove has no moveFrom"));
    EXPECT_EQ(done, 1) << "whoever waits for the move still hears it is over";
}

} // namespace
