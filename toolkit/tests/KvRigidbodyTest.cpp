// The ballistic launch (from below, level, from above, and the launches it refuses), the rigid-body
// face without a body, and the bus channels of KvRigidbody<T>.
#include "toolkit/shared/rigid_body/KvRigidbody.h"
#include "toolkit/shared/rigid_body/KvProjectileExtensions.h"
#include "toolkit/shared/rigid_body/KvRigidBodyEvent.h"
#include "toolkit/shared/rigid_body/KvRigidbodyBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineFixture.h"

#include <cmath>
#include <optional>
#include <string>

using Engine::GameObject;

namespace {

// Empty types that serve only as template arguments. Each one gives KvRigidbody and
// KvRigidBodyEvent a separate channel.
struct ChannelA {};
struct ChannelB {};

// The helpers create plain objects at given positions. No body gets a velocity, mass or gravity
// setting except in the test that needs it.
class KvRigidbodyTest : public Engine::Testing::EngineFixture {
protected:
    Engine::Rigidbody* Body(glm::vec3 at, const std::string& name = "Body") {
        GameObject* g = GameObject::Create(name);
        g->GetTransform().SetPosition(at);
        return g->AddComponent<Engine::Rigidbody>();
    }
    Engine::Transform& Target(glm::vec3 at) {
        GameObject* g = GameObject::Create("Target");
        g->GetTransform().SetPosition(at);
        return g->GetTransform();
    }
    // Steps the physics world directly and exactly once, so that the resulting velocities can be
    // worked out by hand.
    void PhysicsStep() { runtime->Get<Engine::PhysicsWorld>().Step(Engine::Time::FixedDeltaTime()); }
};

// The last field is the expected launch velocity, not one the body starts with.
struct BallisticRow {
    const char* name;
    glm::vec3 from, to;
    float reachTime;
    glm::vec3 velocity;
};

// Sideways speed is distance / time, and upward speed is height / time + 9.81 * time / 2. Ten up
// in one second gives 10 + 4.905 = 14.905. Level over two seconds gives 0 + 9.81, with 6 / 2 = 3
// and -3 / 2 = -1.5 sideways.
TEST_F(KvRigidbodyTest, FromBelowOrLevelTheBodyGetsTheVelocityThatReachesTheTarget) {
    const BallisticRow rows[] = {
        {"ten up in one second", {0, 0, 0}, {3, 10, -4}, 1.0f, {3, 14.905f, -4}},
        {"level, two seconds", {1, 2, 0}, {7, 2, -3}, 2.0f, {3, 9.81f, -1.5f}},
    };
    for (const BallisticRow& row : rows) {
        Engine::Rigidbody* body = Body(row.from);
        // A leftover velocity that the launch must replace: if it were added to, every component
        // would be off by 9.
        body->SetVelocity({9, 9, 9});
        EXPECT_TRUE(KvProjectileExtensions::LaunchProjectile(*body, Target(row.to), row.reachTime))
            << row.name;
        // Read with no physics step in between, so this branch sets the velocity itself and does
        // not apply a force.
        const glm::vec3 v = body->Velocity();
        EXPECT_NEAR(v.x, row.velocity.x, 1e-4f) << row.name;
        EXPECT_NEAR(v.y, row.velocity.y, 1e-4f) << row.name;
        EXPECT_NEAR(v.z, row.velocity.z, 1e-4f) << row.name;
    }
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvRigidbodyTest, FromAboveItPushesTowardTheTargetAndSpins) {
    Engine::Rigidbody* body = Body({0, 10, 0});
    // A mass other than 1 makes the division by mass visible in the results. With no angular drag,
    // the spin comes from the torque alone.
    body->SetMass(2.0f);
    body->SetDrag(0.5f);
    body->SetAngularDrag(0.0f);
    body->SetUseGravity(false); // leaves the launch's own force alone in the step below
    // A kinematic body would not respond to forces, so the launch has to switch this off itself.
    body->SetIsKinematic(true);
    const glm::vec3 v0{1, -2, 0.5f};
    body->SetVelocity(v0);
    ASSERT_TRUE(KvProjectileExtensions::LaunchProjectile(*body, Target({4, 0, -2}), 0.0f))
        << "a drop does not use reachTime";
    EXPECT_FALSE(body->IsKinematic());

    const float dt = Engine::Time::FixedDeltaTime();
    // The time to fall ten units from rest, sqrt(2h / g), about 1.43 seconds.
    const float fall = std::sqrt(2.0f * 10.0f / 9.81f);
    // Each sideways part is twice the distance over the fall time, less 0.5 times the present
    // velocity, and all is divided by dt so that one step delivers it. For x that is 8 / 1.43 -
    // 0.5, about 5.1, before the division. The y part has no distance term: -0.5 * -2 = 1.
    const glm::vec3 force{(2.0f * 4.0f / fall - 0.5f * v0.x) / dt, (-0.5f * v0.y) / dt,
                          (2.0f * -2.0f / fall - 0.5f * v0.z) / dt};
    PhysicsStep();
    // One engine step: v' = (v + F / m * dt) / (1 + drag * dt), w' = torque / m * dt.
    const glm::vec3 expected = (v0 + force / 2.0f * dt) / (1.0f + 0.5f * dt);
    const glm::vec3 v = body->Velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_NEAR(v.z, expected.z, 1e-3f);
    const glm::vec3 w = body->AngularVelocity();
    // The torque is 5 about each axis, and the mass of 2 divides it.
    EXPECT_NEAR(w.x, 5.0f / 2.0f * dt, 1e-5f);
    EXPECT_NEAR(w.y, 5.0f / 2.0f * dt, 1e-5f);
    EXPECT_NEAR(w.z, 5.0f / 2.0f * dt, 1e-5f);
}

// The line field is a fragment that the logged error must contain, not the whole message.
struct RefusedRow {
    const char* name;
    glm::vec3 from, to;
    float reachTime;
    glm::vec3 gravity;
    const char* line;
};

TEST_F(KvRigidbodyTest, LaunchesThatCannotBeComputedAreRefusedAndLeaveTheBody) {
    // The first three launches go up or level, where reachTime must be above zero, and NaN fails
    // that too. The last two are drops, which ignore reachTime but need gravity that pulls down.
    const RefusedRow rows[] = {
        {"from below, reachTime 0", {0, 0, 0}, {0, 5, 0}, 0.0f, {0, -9.81f, 0}, "reachTime 0 is not above 0"},
        {"level, negative reachTime", {0, 1, 0}, {4, 1, 0}, -1.0f, {0, -9.81f, 0}, "reachTime -1"},
        {"from below, NaN reachTime", {0, 0, 0}, {0, 5, 0}, std::nanf(""), {0, -9.81f, 0}, "is not above 0"},
        {"from above, no gravity", {0, 5, 0}, {3, 0, 0}, 1.0f, {0, 0, 0}, "gravity y 0 does not pull down"},
        {"from above, gravity up", {0, 5, 0}, {3, 0, 0}, 1.0f, {0, 9.81f, 0}, "does not pull down"},
    };
    for (const RefusedRow& row : rows) {
        // Cleared for each row, or an error logged by an earlier row could satisfy this one's
        // check.
        Engine::Log::ClearCaptured();
        Engine::Physics::SetGravity(row.gravity);
        Engine::Rigidbody* body = Body(row.from);
        body->SetVelocity({1, 2, 3});
        // A launch that goes ahead turns this off, so finding it still on shows that the refusal
        // came before the body was touched.
        body->SetIsKinematic(true);
        EXPECT_FALSE(KvProjectileExtensions::LaunchProjectile(*body, Target(row.to), row.reachTime))
            << row.name;
        EXPECT_TRUE(Logged(row.line)) << row.name << "\n" << ErrorLines();
        EXPECT_TRUE(body->IsKinematic()) << row.name;
        // Made dynamic again for one step, because a force or torque that had been queued would
        // show only then.
        body->SetIsKinematic(false);
        PhysicsStep();
        const glm::vec3 v = body->Velocity();
        // Nothing was added: only this step's gravity changed the velocity.
        EXPECT_NEAR(v.x, 1.0f, 1e-5f) << row.name;
        EXPECT_NEAR(v.z, 3.0f, 1e-5f) << row.name;
        // Gravity differs between the rows, so y gets no fixed value. It must merely not be NaN,
        // which a launch using the NaN reachTime would have left behind.
        EXPECT_FALSE(std::isnan(v.y)) << row.name;
        EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f)) << row.name;
    }
}

TEST_F(KvRigidbodyTest, TheFaceWithoutABodyLogsAndAnswersZero) {
    GameObject* g = GameObject::Create("Crate");
    auto* face = g->AddComponent<KvRigidbodyBase>();
    // The body field is still empty. The call logs the component, the method and the object's
    // name, and the read that follows answers zero.
    face->SetVelocity({1, 0, 0});
    EXPECT_EQ(face->GetVelocity(), glm::vec3(0.0f));
    EXPECT_TRUE(Logged("KvRigidbodyBase.SetVelocity: no rigid body set on Crate"));
    face->rb = g->AddComponent<Engine::Rigidbody>();
    // Now the body is there and the target is missing, which is reported separately and leaves the
    // velocity at zero.
    face->LaunchProjectile(nullptr, 1.0f);
    EXPECT_TRUE(Logged("KvRigidbodyBase.LaunchProjectile: no target for Crate"));
    EXPECT_EQ(face->GetVelocity(), glm::vec3(0.0f));
}

TEST_F(KvRigidbodyTest, EveryActiveBodyOfAChannelObeysItsRecordsAndNoOther) {
    // The second argument is used only for its type, which lets the generic lambda choose the
    // channel of the face it adds.
    auto make = [&](const std::string& name, auto channel) {
        using Channel = decltype(channel);
        Engine::Rigidbody* body = Body({0, 0, 0}, name);
        auto* face = body->GetGameObject().AddComponent<KvRigidbody<Channel>>();
        face->rb = body;
        return body;
    };
    Engine::Rigidbody* a1 = make("A1", ChannelA{});
    Engine::Rigidbody* a2 = make("A2", ChannelA{});
    Engine::Rigidbody* asleep = make("A3", ChannelA{});
    Engine::Rigidbody* b = make("B", ChannelB{});
    // Inactive before anything is sent, so it misses the record even though its channel is the
    // right one.
    asleep->GetGameObject().SetActive(false);

    KvRigidBodyEvent<ChannelA>::SetKinematic(true);
    EXPECT_TRUE(a1->IsKinematic());
    EXPECT_TRUE(a2->IsKinematic());
    EXPECT_FALSE(asleep->IsKinematic());
    EXPECT_FALSE(b->IsKinematic());

    GameObject* target = GameObject::Create("Goal");
    target->GetTransform().SetPosition({2, 4, 0});
    KvRigidBodyEvent<ChannelB>::LaunchProjectile(target, 1.0f);
    // 4 / 1 to cover the height plus 9.81 / 2 for gravity, 8.905 in all, as in the ballistic table
    // above.
    EXPECT_NEAR(b->Velocity().y, 4.0f + 4.905f, 1e-4f);
    EXPECT_EQ(a1->Velocity(), glm::vec3(0.0f));

    KvRigidBodyEvent<ChannelB>::ResetVelocity();
    EXPECT_EQ(b->Velocity(), glm::vec3(0.0f));

    KvRigidBodyEvent<ChannelA> unknown;
    // A value outside the known events. The record is handed straight to one face, so the
    // exception comes from its handler and is caught here.
    unknown.Event = static_cast<KvRigidBodyEvents>(9);
    EXPECT_THROW(a1->GetGameObject().GetComponent<KvRigidbody<ChannelA>>()->OnKvEvent(unknown),
                 std::out_of_range);
}

} // namespace
