// Rigid-body steps: semi-implicit Euler under gravity, the four force modes, drag, kinematic bodies
// and the resting contact that keeps bodies on static floors.
#include "engine/physics/Rigidbody.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <vector>

using namespace Engine;

namespace {

// Checks body motion against closed-form results, mostly by stepping the physics world directly
// with this fixed step. Calls such as AddForce and MovePosition only queue work, which the next
// Step applies, so the tests look at the body both before and after stepping. Bodies without a
// collider isolate the integrator, and those with one also meet floors and triggers. The expected
// values are computed from kDt, so they follow if it changes.
constexpr float kDt = 0.02f;

class RigidbodyTest : public Testing::EngineFixture {
protected:
    // The default sphere rests with its centre 0.5 above a floor. Pass false to keep contacts out
    // of a test of pure motion.
    Rigidbody* MakeBody(glm::vec3 position, bool withCollider = true) {
        GameObject* g = GameObject::Create("body");
        g->GetTransform().SetPosition(position);
        if (withCollider)
            g->AddComponent<SphereCollider>();
        return g->AddComponent<Rigidbody>();
    }
    // A static floor whose top is at y = 0.
    void MakeFloor(float thickness = 1.0f) {
        GameObject* g = GameObject::Create("floor");
        // The box is centred on its position, so it is lowered by half its thickness to keep the
        // top at 0 for thick and thin floors alike.
        g->GetTransform().SetPosition({0, -thickness * 0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({20, thickness, 20});
    }
    // Steps the world directly instead of running frames, so exactly n steps happen whatever the
    // frame time is.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            runtime->Get<PhysicsWorld>().Step(kDt);
    }
};

TEST_F(RigidbodyTest, FreeFallIsSemiImplicitEuler) {
    Rigidbody* body = MakeBody({0, 100, 0}, false);
    const int n = 10;
    Steps(n);
    const float g = 9.81f;
    // Ten steps of 0.02 give -1.962 in velocity; the position below has then dropped 9.81 * 0.0004
    // * 55, about 0.216.
    EXPECT_NEAR(body->Velocity().y, -g * kDt * n, 1e-4f);
    // Velocity first, then position: the drop after n steps is g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body->Position().y, 100 - g * kDt * kDt * n * (n + 1) / 2, 1e-3f);
    EXPECT_EQ(Physics::Gravity(), glm::vec3(0, -9.81f, 0));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        const char* name;
        ForceMode mode;
        float expectedVx; // mass 2, force 10 along x, one step
    };
    // Force and Acceleration are scaled by the step, Force and Impulse are divided by the mass.
    // With mass 2 and force 10 the four cases give 0.1, 0.2, 5 and 10.
    const std::vector<Case> cases = {
        {"Force", ForceMode::Force, 10.0f / 2 * kDt},
        {"Acceleration", ForceMode::Acceleration, 10.0f * kDt},
        {"Impulse", ForceMode::Impulse, 10.0f / 2},
        {"VelocityChange", ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody* body = MakeBody({0, 0, 0}, false);
        body->SetUseGravity(false);
        body->SetMass(2);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->Velocity().x, 0.0f) << "applied in the next step, not at once";
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedVx, 1e-5f);
        Steps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedVx, 1e-5f) << "forces last one step";
        // Torque reads the mass as the inertia; angular drag 0.05 applies in the same step.
        body->AddTorque({0, 1, 0}, c.mode);
        Steps(1);
        // The torque is a tenth of the force used above, hence the division by 10. For Force that
        // is 0.1 / 10 / 1.001, about 0.00999.
        EXPECT_NEAR(body->AngularVelocity().y, c.expectedVx / 10 / (1 + 0.05f * kDt), 1e-5f);
        DestroyImmediate(&body->GetGameObject());
    }
}

TEST_F(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    Rigidbody* body = MakeBody({0, 0, 0}, false);
    body->SetUseGravity(false);
    body->SetDrag(5);
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // Dividing keeps the speed positive however large the drag is. Here 1 / 1.1 leaves about
    // 0.909.
    EXPECT_NEAR(body->Velocity().x, 1.0f / (1 + 5 * kDt), 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyWhereTheyAreMoved) {
    Rigidbody* body = MakeBody({0, 5, 0});
    body->SetIsKinematic(true);
    // Neither this push nor gravity may move a kinematic body, so it still stands at exactly 5
    // after five steps.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(body->Position(), glm::vec3(0, 5, 0));
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(body->Position(), glm::vec3(0, 5, 0)) << "moves in the next step";
    Steps(1);
    EXPECT_EQ(body->Position(), glm::vec3(1, 2, 3));
}

TEST_F(RigidbodyTest, BodiesComeToRestOnAStaticFloor) {
    struct Case {
        const char* name;
        float startY;
        float startVy;
        float thickness;
    };
    // At -300 the body covers 6 units in one step, far more than the 0.05 floor, so testing
    // overlap only at the end of a step would miss it. In the last case the sphere starts 0.2
    // below its resting height and must be pushed up.
    const std::vector<Case> cases = {
        {"DropFromThreeUnits", 3, 0, 1},
        {"FastAgainstAThinFloor", 2, -300, 0.05f},
        {"StartsHalfSunk", 0.3f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFloor(c.thickness);
        Rigidbody* body = MakeBody({0, c.startY, 0});
        body->SetVelocity({0, c.startVy, 0});
        // 150 steps are 3 seconds; the fall of 2.5 units in the first case takes about 0.7, and
        // the rest is time to settle.
        Steps(150);
        EXPECT_NEAR(body->Position().y, 0.5f, 1e-3f); // the sphere's radius above the floor
        EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-3f);
        // Loops over a copy because destroying a collider's object changes the world's own list.
        // This removes both floor and body, so the next case starts empty.
        for (auto* c2 : std::vector<Collider*>(runtime->Get<PhysicsWorld>().Colliders()))
            DestroyImmediate(&c2->GetGameObject());
    }
}

TEST_F(RigidbodyTest, ABodySlidesAlongTheFloorAndTriggersDoNotHoldIt) {
    MakeFloor();
    GameObject* zone = GameObject::Create("zone");
    zone->GetTransform().SetPosition({2, 0.5f, 0});
    // The trigger box lies across the body's path at x = 2, so a solid contact there would stop it
    // short of 5.
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Rigidbody* body = MakeBody({0, 0.5f, 0});
    body->SetVelocity({5, 0, 0});
    Steps(50);
    // 50 steps make 1 second at speed 5, so the floor contact must not take any sideways speed.
    EXPECT_NEAR(body->Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, LaunchFromBelowReachesItsTargetHeight) {
    // The toolkit's ballistic launch: vy = (dy - g T^2 / 2) / T.
    Rigidbody* body = MakeBody({0, 0, 0}, false);
    const float T = 1.0f, dy = 10.0f;
    body->SetVelocity({0, (dy - 0.5f * Physics::Gravity().y * T * T) / T, 0});
    EXPECT_NEAR(body->Velocity().y, 14.905f, 1e-4f);
    // 50 steps of 0.02. The body ends at 10 - 0.0981, about 9.902.
    Steps(static_cast<int>(T / kDt));
    // Semi-implicit Euler lands a little short: g dt T / 2 below.
    EXPECT_NEAR(body->Position().y, dy - 9.81f * kDt * T / 2, 1e-3f);
}

TEST_F(RigidbodyTest, FixedStepsOfTheFrameMoveBodies) {
    Rigidbody* body = MakeBody({0, 10, 0}, false);
    // Goes through the frame loop instead of Steps. A second of free fall drops the body by about
    // 4.9 units, and the wide bounds allow for a fixed step more or less.
    Seconds(1.0);
    EXPECT_LT(body->Position().y, 6.0f);
    EXPECT_GT(body->Position().y, 4.0f);
}

} // namespace
