// Time, routines, delayed calls and multicast events on the virtual clock.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Exercises everything that runs later than the call that set it up: routines, delayed calls,
// event subscribers and scene loads. The fixture's virtual clock moves only when a test asks for
// it, so frame counts and times are exact. Routines and delayed calls belong to a component such
// as Host, and whether they survive depends on that owner being active or destroyed. The tests
// start the work, advance frames or seconds, then check what ran and in which order.
class Host : public Behaviour {};

class RoutineTest : public Testing::EngineFixture {
protected:
    Host* MakeHost(const std::string& name = "host") {
        return GameObject::Create(name)->AddComponent<Host>();
    }
};

// Counts before each wait, so the tick count is one ahead of the frames waited. It never ends by
// itself, and the pointer has to stay valid until the routine is stopped.
Routine Counter(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine WaitThen(float seconds, bool real, bool* done) {
    if (real)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    *done = true;
}

// Logs the word after each of its next frames.
Routine LogAfterFrames(std::vector<std::string>* log, std::string word, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The word is a by-value parameter, so the coroutine keeps its own copy across this wait;
        // a reference to the caller's temporary would dangle.
        co_await NextFrame();
        log->push_back(word);
    }
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndDeactivationStopsIt) {
    Host* h = MakeHost();
    int ticks = 0;
    RoutineHandle r = h->StartRoutine(Counter(&ticks));
    // The body runs up to its first co_await inside StartRoutine, which gives 1 before any frame;
    // three frames make it 4.
    EXPECT_EQ(ticks, 1);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    h->GetGameObject().SetActive(false);
    // Deactivation ends the routine for good instead of pausing it, which is why activating the
    // object again adds no ticks.
    EXPECT_TRUE(r.Done());
    h->GetGameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerLogsAndRunsNothing) {
    Host* h = MakeHost();
    h->GetGameObject().SetActive(false);
    int ticks = 0;
    RoutineHandle r = h->StartRoutine(Counter(&ticks));
    // Not even the part before the first wait has run, and the handle is empty.
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(r.Valid());
    EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineTest, StopByHandle) {
    Host* h = MakeHost();
    int ticks = 0;
    RoutineHandle r = h->StartRoutine(Counter(&ticks));
    h->StopRoutine(r);
    Frames(2);
    EXPECT_EQ(ticks, 1);
    // The stopped routine also leaves the runtime's waiting list, so nothing is kept for a wait
    // that won't end.
    EXPECT_EQ(runtime->WaitingRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
    Host* h = MakeHost();
    bool scaled = false, real = false;
    h->StartRoutine(WaitThen(0.5f, false, &scaled));
    h->StartRoutine(WaitThen(0.5f, true, &real));
    Time::SetTimeScale(0.0f);
    // One second of real time passes while scaled time stands still, so only the realtime wait of
    // 0.5 ends.
    Seconds(1.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // The scaled wait still has its full 0.5 to go, because it gained nothing while the scale was
    // zero.
    Seconds(0.6);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, ALongGapReachesScaledTimeAsOneCappedFrame) {
    Frames(1);
    const double before = Time::TimeSinceStart();
    const double realBefore = Time::UnscaledTime();
    Clock().Advance(5.0);
    Frames(1);
    EXPECT_NEAR(Time::DeltaTime(), Time::MaximumDeltaTime(), 1e-6);
    // Scaled time moves by the cap of a third of a second although more than 5 seconds went by.
    // Unscaled time below takes the whole gap plus the frame that Frames(1) itself adds.
    EXPECT_NEAR(Time::TimeSinceStart() - before, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime() - realBefore, 5.0 + kFrameTime, 1e-6);
}

TEST_F(RoutineTest, ResumeAfterPauseRestartsTheFrameClock) {
    Frames(1);
    runtime->SetPaused(true);
    // These 30 seconds pass while paused. The first frame after resuming must count one frame time
    // only, not the gap.
    Clock().Advance(30.0);
    Frames(1);
    runtime->SetPaused(false);
    const double before = Time::TimeSinceStart();
    Frames(1);
    EXPECT_NEAR(Time::TimeSinceStart() - before, kFrameTime, 1e-6);
}

TEST_F(RoutineTest, OneCachedWaitObjectServesManyRoutines) {
    // The wait object is const and shared, so progress has to be kept per routine; a timer stored
    // in the object would mix the two up.
    static const WaitForSeconds half(0.5f);
    Host* h = MakeHost();
    std::vector<double> resumed;
    auto twice = [](const WaitForSeconds& w, std::vector<double>* out) -> Routine {
        co_await w;
        out->push_back(Time::TimeSinceStart());
        co_await w;
        out->push_back(Time::TimeSinceStart());
    };
    h->StartRoutine(twice(half, &resumed));
    Seconds(0.25);
    // Started 0.25 later, so the resumes interleave: the first routine at 0.5 and 1.0, the second
    // at 0.75 and 1.25.
    h->StartRoutine(twice(half, &resumed));
    Seconds(1.5);
    ASSERT_EQ(resumed.size(), 4u);
    EXPECT_NEAR(resumed[0], 0.5, 0.02);
    EXPECT_NEAR(resumed[1], 0.75, 0.02);
    EXPECT_NEAR(resumed[2], 1.0, 0.02);
    EXPECT_NEAR(resumed[3], 1.25, 0.02);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutine) {
    Host* h = MakeHost();
    bool flag = false;
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>* s) -> Routine {
        co_await WaitForSeconds(0.1f);
        s->push_back("inner");
    };
    // The coroutine reads the captured inner from this lambda object after its first wait, so the
    // lambda must outlive the routine. A named local does; a temporary would be gone by then.
    auto outer = [inner](bool* f, std::vector<std::string>* s) -> Routine {
        co_await WaitUntil([f] { return *f; });
        s->push_back("flag");
        // Awaiting a routine holds this one until the inner one has finished, its own 0.1 second
        // wait included.
        co_await inner(s);
        s->push_back("outer");
    };
    h->StartRoutine(outer(&flag, &steps));
    Frames(5);
    EXPECT_TRUE(steps.empty());
    flag = true;
    Seconds(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"flag", "inner", "outer"}));
}

TEST_F(RoutineTest, CancelByNameTouchesOnlyThatComponentsCalls) {
    Host* a = MakeHost("a");
    Host* b = MakeHost("b");
    int ranA = 0, ranB = 0;
    a->Invoke("Idle", 0.31f, [&] { ++ranA; });
    b->Invoke("Idle", 0.31f, [&] { ++ranB; });
    EXPECT_TRUE(a->IsInvoking("Idle"));
    // Both hosts use the same call name, so this fails if names are looked up across components.
    a->CancelInvoke("Idle");
    EXPECT_FALSE(a->IsInvoking("Idle"));
    EXPECT_TRUE(b->IsInvoking("Idle"));
    Seconds(0.5);
    EXPECT_EQ(ranA, 0);
    EXPECT_EQ(ranB, 1);
}

TEST_F(RoutineTest, DelayedCallsRunWhileInactiveAndDieWithTheirOwner) {
    Host* a = MakeHost("a");
    Host* b = MakeHost("b");
    int ranA = 0, ranB = 0;
    a->InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++ranA; });
    b->Invoke("Once", 0.2f, [&] { ++ranB; });
    a->GetGameObject().SetActive(false);
    Destroy(&b->GetGameObject());
    // Ticks fall at 0.1, 0.2, 0.3, 0.4 and 0.5, and stopping at 0.55 keeps clear of the sixth. The
    // object of b is destroyed before its call is due at 0.2.
    Seconds(0.55);
    EXPECT_EQ(ranA, 5);
    EXPECT_EQ(ranB, 0);
}

// Records each call and can remove another listener from inside its own call, which changes the
// subscriber list while the event is walking it.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Event<int>* source = nullptr;
    Listener* removeOther = nullptr;
    void On(int v) {
        log->push_back(name + std::to_string(v));
        if (removeOther)
            source->Remove(removeOther, &Listener::On);
    }
};

TEST_F(RoutineTest, EventCallsWalkASnapshotAndRemovalTakesEffectNextCall) {
    Event<int> e;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    a.source = &e;
    a.removeOther = &b;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    // Here a removes b during the call, yet b still runs because the walk uses the list as it was
    // at the start. The second call reaches only a, whose repeated removal of b finds nothing to
    // do.
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_TRUE(e.Remove(&a, &Listener::On));
    // Remove reports whether it found the subscription, so the second attempt returns false.
    EXPECT_FALSE(e.Remove(&a, &Listener::On));
    // A lambda can't be named again by object and method, so the returned token is what removes
    // it.
    auto token = e.Add([&](int v) { log.push_back("t" + std::to_string(v)); });
    e.Invoke(3);
    EXPECT_TRUE(e.Remove(token));
    e.Invoke(4);
    EXPECT_EQ(log.back(), "t3");
}

TEST_F(RoutineTest, EventSkipsADestroyedComponentSubscriber) {
    // The calls are counted outside the subscribers, so a call into a destroyed one shows in the count
    // even where reaching freed memory would go unnoticed.
    static std::vector<std::string> calls;
    // The vector is static because a local class can't use its function's ordinary local
    // variables. It outlives the test, so it is emptied first.
    calls.clear();
    struct Sub : Behaviour {
        void Hit() { calls.push_back(GetGameObject().Name()); }
    };
    Event<> e;
    Sub* gone = GameObject::Create("gone")->AddComponent<Sub>();
    Sub* kept = GameObject::Create("kept")->AddComponent<Sub>();
    e.Add(gone, &Sub::Hit);
    e.Add(kept, &Sub::Hit);
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"gone", "kept"}));
    // The subscription is left in place on purpose: the event has to skip a dead component without
    // being told to.
    DestroyImmediate(&gone->GetGameObject());
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(RoutineTest, ARoutineResumesAfterTheFramesUpdatesAndBeforeItsLateUpdates) {
    // Frame order: every Update, then the routines whose wait is over, then every LateUpdate.
    static std::vector<std::string> order;
    order.clear();
    struct Stepper : Behaviour {
        void Update() override { order.push_back("update"); }
        void LateUpdate() override { order.push_back("late"); }
    };
    Stepper* first = GameObject::Create("first")->AddComponent<Stepper>();
    GameObject::Create("second")->AddComponent<Stepper>();
    Frames(1);
    first->StartRoutine(LogAfterFrames(&order, "routine", 2));
    // Drops what the warm-up frame logged. The routine has already run to its first wait but logs
    // nothing until it resumes.
    order.clear();
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "update", "routine", "late", "late", "update",
                                               "update", "routine", "late", "late"}));
}

TEST_F(RoutineTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    int built = 0;
    SceneManager::Register("HeldScene", [&] {
        ++built;
        GameObject::Create("content");
    });
    // The name differs in case from the registered one, so lookup has to ignore case.
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("heldscene", LoadSceneMode::Additive);
    // Must come before the first frame, or the load could finish while activation is still
    // allowed.
    op->SetAllowSceneActivation(false);
    Frames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // The builder runs at activation, not during loading, so holding the load back also holds back
    // the scene's objects.
    EXPECT_EQ(built, 0);
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(built, 1);
    ASSERT_NE(SceneManager::GetSceneByName("HELDSCENE"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("HeldScene")->RootObjects().size(), 1u);
    SceneManager::UnloadSceneAsync("HeldScene");
    // Unloading is deferred as well; the scene is gone once the next frame has run.
    Frames(1);
    EXPECT_EQ(SceneManager::GetSceneByName("HeldScene"), nullptr);
}

TEST_F(RoutineTest, SingleLoadKeepsOnlyTheKeptObjects) {
    SceneManager::Register("SceneOne", [] { GameObject::Create("one"); });
    SceneManager::Register("SceneTwo", [] { GameObject::Create("two"); });
    SceneManager::LoadScene("SceneOne");
    Frames(1);
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, so the checks after the load never touch a
    // dangling pointer.
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> one(SceneManager::GetActiveScene()->RootObjects().front());
    SceneManager::LoadScene("SceneTwo");
    EXPECT_TRUE(one); // applied at the end of the frame, not under the caller
    Frames(1);
    EXPECT_FALSE(one);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "SceneTwo");
}

} // namespace
