// The bezier flight: the curve point against its closed form, the path with two and three control
// points, the drag-and-gravity disturbance, the hand-over to physics and when it comes, Stop, the
// set-ups it refuses, and the bus record's addressing.
#include "toolkit/shared/bezier/KvBezierCurve.h"
#include "toolkit/shared/bezier/BezierCurveEvent.h"
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/shared/misc/KvUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineFixture.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;
using Points = std::vector<Engine::Ref<GameObject>>;

namespace {

// Compares by distance, so one tolerance bounds all three axes together; the message prints both
// points because a distance alone does not show which axis is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

TEST(KvBezierPointTest, TheCurvePointIsTheQuarticOfTheDerivedPoints) {
    // The fifth position lies far from the other four, so even a small weight on it would push the
    // result well past the 1e-4 tolerance.
    const std::array<glm::vec3, 5> p{glm::vec3{0, 0, 0}, glm::vec3{1, 4, 0}, glm::vec3{5, 6, 2},
                                     glm::vec3{8, 1, -3}, glm::vec3{99, 99, 99}};
    // The quartic runs on p[0], b, m, d and p[3]. With these inputs b is (0.67, 2.67, 0), m is (3,
    // 5, 1) and d is (3, 9.33, 5.33).
    const glm::vec3 b = p[0] + 2.0f / 3.0f * (p[1] - p[0]);
    const glm::vec3 m = 0.5f * (p[1] + p[2]);
    const glm::vec3 d = p[2] - 2.0f / 3.0f * (p[3] - p[2]);
    // -0.5 and 1.5 lie outside the curve's range and must give its two ends rather than an
    // extrapolated point.
    for (float t : {-0.5f, 0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f, 1.5f}) {
        const float u = std::clamp(t, 0.0f, 1.0f), v = 1.0f - u;
        // Bernstein weights of degree four, which sum to 1: at t = 0.5 they are 1/16, 4/16, 6/16,
        // 4/16 and 1/16. At u = 0 or u = 1 a single term survives.
        const glm::vec3 closed = v * v * v * v * p[0] + 4 * u * v * v * v * b + 6 * u * u * v * v * m +
                                 4 * u * u * u * v * d + u * u * u * u * p[3];
        ExpectNear(KvUtilities::CalculateBezierPoint(p, t), closed, 1e-4f, "t = " + std::to_string(t));
    }
    // The ends are compared exactly, because the flight tests below wait for a position equal to
    // the end point.
    EXPECT_EQ(KvUtilities::CalculateBezierPoint(p, 0.0f), p[0]);
    EXPECT_EQ(KvUtilities::CalculateBezierPoint(p, 1.0f), p[3]) << "the fifth position takes no part";
}

class KvBezierCurveTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        flier = GameObject::Create("Flier");
        box = flier->AddComponent<Engine::BoxCollider>();
        // Collider and body start in the opposite of the state a finished flight leaves: disabled,
        // trigger, kinematic, without gravity. The checks after the hand-over therefore prove that
        // each of the four was changed.
        box->SetIsTrigger(true);
        box->SetEnabled(false);
        colliders = flier->AddComponent<KvColliderHandler>();
        colliders->collider = box;
        body = flier->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        curve = flier->AddComponent<KvBezierCurve>();
        curve->rigidBody = body;
        // Flight time in seconds; the tests divide the time flown by this same 0.5 to get the
        // curve parameter.
        curve->duration = 0.5f;
        // Counters rather than flags, so a callback fired twice would show up as 2.
        curve->onCurveComplete.Add([this] { ++completed; });
        curve->onCurveInterrupted.Add([this] { ++interrupted; });
        start = Point("Start", {0, 0, 0});
        end = Point("End", {6, 0, 0});
        // C1 stands straight above the start, which makes the kick purely vertical. C3 is away
        // from End, so a flight that ends there cannot be mistaken for one that ends at End.
        controls = {Point("C1", {0, 3, 0}), Point("C2", {6, 3, 0}), Point("C3", {3, 8, 0})};
    }
    GameObject* Point(const std::string& name, glm::vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform().SetPosition(at);
        return g;
    }
    [[nodiscard]] glm::vec3 Position() const { return flier->GetTransform().Position(); }
    // Frames until the flier stands on `at`; how many it took, or -1.
    int FramesUntilAt(glm::vec3 at, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            // Exact comparison on purpose: the flight has to land on the point itself, not near
            // it. A frame is run before the first look, so the smallest success is 1 and callers
            // can test for greater than 0.
            if (Position() == at)
                return frame;
        }
        return -1;
    }

    GameObject* flier = nullptr;
    Engine::BoxCollider* box = nullptr;
    KvColliderHandler* colliders = nullptr;
    Engine::Rigidbody* body = nullptr;
    KvBezierCurve* curve = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    Points controls;
    int completed = 0;
    int interrupted = 0;
};

TEST_F(KvBezierCurveTest, WithoutPhysicsItFollowsTheCurveAndHandsOverTheKick) {
    // Switches off the drag-and-gravity offset, so the position must match the bare curve.
    curve->usePhysics = false;
    ASSERT_TRUE(curve->SetupBezier(start, end, {controls[0], controls[1]}));
    const std::array<glm::vec3, 4> path{glm::vec3{0, 0, 0}, glm::vec3{0, 3, 0}, glm::vec3{6, 3, 0},
                                        glm::vec3{6, 0, 0}};
    float flown = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        // Added after the frame has run, so the sum includes the delta that the flier has just
        // moved by.
        flown += Engine::Time::DeltaTime();
        ExpectNear(Position(), KvUtilities::CalculateBezierPoint(path, flown / 0.5f), 1e-4f,
                   "frame " + std::to_string(frame));
    }
    // An assertion, since the checks below count frames from the moment of arrival.
    ASSERT_GT(FramesUntilAt({6, 0, 0}), 0) << "it ends on the ending point";
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1) << "the frame after the end point";
    EXPECT_FALSE(curve->IsFlying());
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());
    // The kick has length 10 and points from the start at (0, 0, 0) toward C1 at (0, 3, 0), hence
    // (0, 10, 0).
    ExpectNear(body->Velocity(), {0, 10, 0}, 1e-5f, "the kick toward the first control point, unchanged");
    EXPECT_EQ(curve->Velocity(), glm::vec3(0.0f)) << "reset after the hand-over";
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvBezierCurveTest, WithThreeControlPointsTheThirdIsTheEnd) {
    curve->usePhysics = false;
    ASSERT_TRUE(curve->SetupBezier(start, end, controls));
    // With three control points the curve runs from Start over C1 and C2 to C3, and End at (6, 0,
    // 0) is not where it lands.
    EXPECT_GT(FramesUntilAt({3, 8, 0}), 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Position(), glm::vec3(3, 8, 0));
}

TEST_F(KvBezierCurveTest, WithPhysicsTheVelocitySagsAndOffsetsEachFrameFromTheCurve) {
    ASSERT_TRUE(curve->SetupBezier(start, end, {controls[0], controls[1]}));
    const std::array<glm::vec3, 4> path{glm::vec3{0, 0, 0}, glm::vec3{0, 3, 0}, glm::vec3{6, 3, 0},
                                        glm::vec3{6, 0, 0}};
    // The velocity begins as the kick and is carried from frame to frame, so an error in one step
    // would also show in the next.
    glm::vec3 v{0, 10, 0};
    float flown = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        const float dt = Engine::Time::DeltaTime();
        flown += dt;
        // Drag takes a tenth of the speed per second and gravity 9.8. With a step of 0.02 the
        // first frame gives 10 + (-1 - 9.8) * 0.02 = 9.784.
        v.y += (-0.1f * v.y - 9.8f) * dt;
        ExpectNear(curve->Velocity(), v, 1e-4f, "velocity, frame " + std::to_string(frame));
        // The offset uses the velocity already updated in this frame and is measured from the
        // curve, not from the previous position, so offsets do not add up: at 9.784 and 0.02 it is
        // about 0.196 upward.
        ExpectNear(Position(), KvUtilities::CalculateBezierPoint(path, flown / 0.5f) + v * dt, 1e-4f,
                   "position, frame " + std::to_string(frame));
    }
}

TEST_F(KvBezierCurveTest, StopSendsTheBodyBackAndTheRecordSwitchesTheTriggerOff) {
    box->SetEnabled(true);
    BezierCurveEvent::Setup(flier, start, end, {controls[0], controls[1]});
    // No frame has run yet: the record is handled during the Setup call itself.
    EXPECT_TRUE(curve->IsFlying());
    BezierCurveEvent::Stop(flier);
    EXPECT_EQ(interrupted, 1);
    EXPECT_FALSE(curve->IsFlying());
    // No frame passed between set-up and stop, so the kick is still exactly (0, 10, 0) and its
    // reverse can be checked closely.
    ExpectNear(body->Velocity(), {0, -10, 0}, 1e-5f, "backwards along the kick");
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(box->IsTrigger());
    // Long enough for a completion left pending by the stop to show up.
    Frames(5);
    EXPECT_EQ(completed, 0);
}

TEST_F(KvBezierCurveTest, RecordsForOtherObjectsAreIgnored) {
    GameObject* other = GameObject::Create("Other");
    // The record is complete and valid, so the different target object is the one reason for the
    // curve to stay idle.
    BezierCurveEvent::Setup(other, start, end, {controls[0], controls[1]});
    EXPECT_FALSE(curve->IsFlying());
    BezierCurveEvent record;
    record.obj = flier;
    // A value that the handler does not know. The object matches, so the record passes the
    // addressing check and reaches the choice by type.
    record.eventType = static_cast<BezierCurveEventType>(5);
    EXPECT_THROW(curve->OnKvEvent(record), std::out_of_range);
}

TEST_F(KvBezierCurveTest, ASetUpThatCannotMakeACurveIsRefused) {
    const Points one{controls[0]};
    // Two entries satisfy the count, so this case is refused for the null alone.
    const Points gap{controls[0], nullptr};
    EXPECT_FALSE(curve->SetupBezier(start, end, one));
    EXPECT_TRUE(Logged("KvBezierCurve: Flier (KvBezierCurve) needs a starting point, an ending point and at "
                       "least two control points (given 1)"));
    EXPECT_FALSE(curve->SetupBezier(start, end, gap));
    EXPECT_FALSE(curve->SetupBezier(nullptr, end, {controls[0], controls[1]}));
    // The bus call returns no result, so a refusal on this route is read from IsFlying.
    BezierCurveEvent::Setup(flier, start, end, {});
    EXPECT_FALSE(curve->IsFlying());
    Frames(5);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    EXPECT_EQ(completed, 0);
}

TEST_F(KvBezierCurveTest, WithoutAColliderSwitchTheFlightStillCompletes) {
    // Destroyed at once, so the handler is already gone when the flight is set up.
    Engine::DestroyImmediate(colliders);
    curve->usePhysics = false;
    ASSERT_TRUE(curve->SetupBezier(start, end, {controls[0], controls[1]}));
    ASSERT_GT(FramesUntilAt({6, 0, 0}), 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Logged("KvBezierCurve: Flier (KvBezierCurve) has no KvColliderHandler"));
    ExpectNear(body->Velocity(), {0, 10, 0}, 1e-5f, "handed over all the same");
    // Enabling the collider goes through the handler; without it the box keeps the disabled state
    // from SetUp while the body is still released.
    EXPECT_FALSE(box->Enabled()) << "the collider is left as it is";
}

} // namespace
