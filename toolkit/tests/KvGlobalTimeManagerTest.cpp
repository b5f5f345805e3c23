// The global time manager: slow and fast motion with their physics steps, the returns counted in scaled
// time, an older return that a newer request does not cancel, and factors that would freeze the scene.
#include "toolkit/shared/global_time/KvGlobalTimeManager.h"
#include "toolkit/shared/global_time/KvGlobalTimeManagerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <stdexcept>

using Engine::GameObject;
using Engine::Time;

namespace {

class KvGlobalTimeManagerTest : public Engine::Testing::EngineFixture {
protected:
    // The factors are set while the object is inactive, since the manager checks them and sets
    // normal time when it starts. The frame at the end lets that start step run.
    KvGlobalTimeManager* Make(float slow = 0.05f, float fast = 2.0f) {
        GameObject* object = GameObject::Create("time", false);
        auto* manager = object->AddComponent<KvGlobalTimeManager>();
        manager->slowDownFactor = slow;
        manager->fastFactor = fast;
        object->SetActive(true);
        Frames(1);
        return manager;
    }
};

TEST_F(KvGlobalTimeManagerTest, StartingSetsNormalTime) {
    // Both values are put wrong beforehand, so the normal scale and step afterwards can have come
    // from nothing but the manager's start.
    Time::SetTimeScale(0.3f);
    Time::SetFixedDeltaTime(0.1f);
    Make();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(KvGlobalTimeManagerTest, SlowMotionShortensThePhysicsStepAndFastMotionKeepsIt) {
    Make();
    KvGlobalTimeManagerEvent::DoSlowMotion(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    // The physics step shrinks with the scale, 0.02 × 0.05 = 0.001, so physics still takes as many
    // steps per real second as at normal speed.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.001f);
    // A hundred real seconds are 5 s of scaled time at this factor. A second argument of 0
    // therefore means no return and not an immediate one.
    Seconds(100.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f) << "no return was asked for";

    KvGlobalTimeManagerEvent::DoFastMotion(0.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    // The step is not stretched to 0.04. At scale 2 physics runs about twice as many steps per
    // real second and keeps its precision.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    KvGlobalTimeManagerEvent::DoRealTime();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(KvGlobalTimeManagerTest, SlowMotionReturnsAfterItsDelayInScaledTime) {
    Make();
    KvGlobalTimeManagerEvent::DoSlowMotion(0.0f, 2.0f);
    // 2 s of scaled time at 0.05 is 40 s of real time: 2,400 frames of 1/60 s.
    Frames(2390);
    // After 2,390 frames about 1.99 s of scaled time have passed, just short of the delay. Twenty
    // more frames bring it to about 2.01 s.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    Frames(20);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(KvGlobalTimeManagerTest, ANewerRequestDoesNotCancelAnOlderReturn) {
    Make();
    // This return counts 5 s of scaled time and stays pending through the fast motion. About 1.2 s
    // of it are gone after the 35 frames below, and the ten seconds at normal speed let it run
    // out.
    KvGlobalTimeManagerEvent::DoSlowMotion(0.0f, 5.0f);
    KvGlobalTimeManagerEvent::DoFastMotion(1.0f);
    // 1 s of scaled time at scale 2 is 30 frames.
    Frames(25);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Seconds(10.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the older return finds normal time";
}

TEST_F(KvGlobalTimeManagerTest, AFactorThatWouldFreezeTheSceneIsRefused) {
    struct Row {
        float slow;
        float fast;
    };
    // Each row spoils one factor and leaves the other valid, and then asks for the spoiled motion
    // both by event and by direct call.
    for (const Row row : {Row{0.0f, 2.0f}, Row{0.05f, -1.0f}}) {
        // The captured log is emptied so that a message from the previous row cannot satisfy this
        // one.
        Engine::Log::ClearCaptured();
        KvGlobalTimeManager* manager = Make(row.slow, row.fast);
        EXPECT_TRUE(Logged(row.slow <= 0.0f ? "slowDownFactor" : "fastFactor"));
        if (row.slow <= 0.0f) {
            KvGlobalTimeManagerEvent::DoSlowMotion(0.0f, 1.0f);
            manager->DoSlowMotion(1.0f);
        } else {
            KvGlobalTimeManagerEvent::DoFastMotion(1.0f);
            manager->DoFastMotion();
        }
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
        // Switching the manager off keeps it from answering the events of the next row, where a
        // new manager takes over.
        manager->GetGameObject().SetActive(false);
    }
}

TEST_F(KvGlobalTimeManagerTest, StopTimeChangesNothingAndAnUnknownKindReachesTheRaiser) {
    KvGlobalTimeManager* manager = Make();
    // The scale still comes from the manager's own factor: it stays at 0.05 although 0.5 is passed
    // here.
    KvGlobalTimeManagerEvent::DoSlowMotion(0.5f, 0.0f);
    KvGlobalTimeManagerEvent::StopTime();
    Seconds(30.0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    KvGlobalTimeManagerEvent event;
    // The value stands for a kind the manager does not handle. The handler is called directly, so
    // the exception reaches the check without passing through the event manager.
    event.Event = static_cast<GlobalTimeEvents>(7);
    EXPECT_THROW(manager->OnKvEvent(event), std::out_of_range);
}

} // namespace
