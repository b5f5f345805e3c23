// The engine's call order, which the game depends on: creation and activation at once, start only in
// a later start pass, deferred destruction, and the shut-down order.
#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/EngineFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared record of hook calls: the recorders append one "id.Hook" string per call and the tests
// compare the whole list, so a missing, extra or reordered call fails the same check. Tests also
// push markers of their own, such as "built", to place a moment between two hooks.
std::vector<std::string> g_calls;

// Logs its hooks under its id and lets a test run code inside Start or Update through the two
// callbacks. Each hook logs before its callback runs, so whatever the callback creates or destroys
// shows up after "a.Start" or "a.Update".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name) : id(std::move(name)) {}
    std::string id;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    // While true, a recorder logs its first Update and stays silent afterwards, so a test spanning
    // several frames can list just the calls that are new in the last one.
    bool updateOnce = true;

protected:
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(id + ".Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override {
        if (updateOnce && updated)
            return;
        updated = true;
        g_calls.push_back(id + ".Update");
        if (onUpdate) {
            // Moved out of the member before the call, so the callback runs once and the function
            // being executed is the local copy, which stays alive even if the callback assigns
            // onUpdate again.
            auto f = onUpdate;
            onUpdate = nullptr;
            f(*this);
        }
    }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(id + ".Quit"); }

private:
    bool updated = false;
};

// With active true, Awake and OnEnable have already been logged when this returns. A callback can
// therefore be set in time for Start or Update, but tests that don't care about the wake calls
// must Take() them first.
Recorder* Make(const std::string& id, bool active = true) {
    GameObject* g = GameObject::Create(id, active);
    return g->AddComponent<Recorder>(id);
}

class LifecycleTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a global that outlives each test; without this, calls left by an earlier
        // test would lead the first comparison.
        g_calls.clear();
    }
    // Returns the calls since the last Take and empties the list, so consecutive checks don't
    // overlap.
    std::vector<std::string> Take() {
        auto out = g_calls;
        g_calls.clear();
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedActiveWakesAtOnceAndStartsInTheNextStartPass) {
    Make("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, CreatedInactiveWakesAtFirstActivation) {
    Recorder* r = Make("a", false);
    EXPECT_TRUE(Take().empty());
    // A whole frame passes while the object is inactive, to show that activation wakes it and not
    // the next start pass.
    Frames(1);
    EXPECT_TRUE(Take().empty());
    r->GetGameObject().SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, SceneObjectsAllWakeBeforeAnyStarts) {
    SceneManager::Register("LifecycleThree", [] {
        Make("a");
        Make("b");
        Make("c");
    });
    SceneManager::LoadScene("LifecycleThree");
    Frames(1); // applied at the end of this frame
    // The scene is built after this frame's start pass and updates, hence no Start yet. Each
    // object gets Awake and OnEnable as a pair before the next object wakes.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, CreatedInsideStartStartsLaterInTheSamePass) {
    Recorder* a = Make("a");
    a->onStart = [](Recorder&) { Make("b"); };
    Take();
    Frames(1);
    // The running start pass picks up b although it was added during the pass, so b also gets its
    // Update in this frame.
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, CreatedInsideUpdateStartsInTheNextFrame) {
    Recorder* a = Make("a");
    a->onUpdate = [](Recorder&) { Make("b"); };
    Take();
    Frames(1);
    // The start pass is over by the time b is created, so b only wakes here. In the next frame a
    // is silent because of updateOnce.
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "b.Awake", "b.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"b.Start", "b.Update"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    Recorder* a = Make("a");
    Ref<GameObject> handle(&a->GetGameObject());
    bool presentAfterDestroy = false;
    a->onUpdate = [&](Recorder& self) {
        Destroy(&self.GetGameObject());
        // Destroy has been called, yet both the handle and the search must still find the object
        // until the update is over.
        presentAfterDestroy = static_cast<bool>(handle) && FindObjectOfType<Recorder>() == &self;
        g_calls.push_back("after-destroy");
    };
    Take();
    Frames(1);
    EXPECT_TRUE(presentAfterDestroy);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "after-destroy", "a.OnDisable", "a.OnDestroy"}));
    // Once the object is gone the handle tests false and equals nullptr, although nothing reset
    // it.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenDisablesAndDestroysEverything) {
    Make("a");
    Make("b");
    Frames(1);
    Take();
    runtime->Shutdown();
    // Quit reaches all objects before the first is torn down; after that each object is disabled
    // and destroyed before the next one.
    EXPECT_EQ(Take(),
              (Calls{"a.Quit", "b.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, InstantiateWakesTheWholeTreeAfterItIsBuilt) {
    Templates::Register("LifecyclePair", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        // The child is created active, yet it must not wake here: "built" has to come first in the
        // list, ahead of both Awakes.
        GameObject* child = GameObject::Create("child", true, &root.GetTransform());
        child->AddComponent<Recorder>("child");
        g_calls.push_back("built");
    });
    GameObject* g = Instantiate("LifecyclePair", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Take(), (Calls{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_NE(g->GetComponentInChildren<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ABuilderThatThrowsLeavesNothingBehind) {
    Templates::Register("LifecycleBroken", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        GameObject::Create("child", true, &root.GetTransform())->AddComponent<Recorder>("child");
        // Thrown once both recorders exist, so a half-built tree has to be discarded.
        throw std::runtime_error("no mesh");
    });
    Recorder* parent = Make("parent");
    Frames(1);
    Take();
    EXPECT_EQ(Instantiate("LifecycleBroken", &parent->GetTransform()), nullptr);
    EXPECT_TRUE(Logged("Instantiate 'LifecycleBroken' failed: no mesh"));
    EXPECT_EQ(Take(), Calls{}) << "no part of the tree woke, nor was told it is destroyed";
    EXPECT_TRUE(parent->GetTransform().Children().empty());
    // Passing true includes inactive objects, so a leftover that never woke would be found too.
    EXPECT_EQ(FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{parent}));
}

class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheNextStillRuns) {
    // Created before "good", so its exception comes first and would stop the later update if it
    // escaped.
    GameObject::Create("bad")->AddComponent<Thrower>();
    Make("good");
    Take();
    Frames(1);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_TRUE(Logged("bad"));
    EXPECT_EQ(Take(), (Calls{"good.Start", "good.Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotEnableOrStart) {
    // Created inactive so the behaviour can be disabled before it wakes; on an active object
    // AddComponent would already have sent OnEnable.
    GameObject* g = GameObject::Create("g", false);
    auto* r = g->AddComponent<Recorder>("r");
    r->SetEnabled(false);
    g->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.Awake"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndFindSkipsThem) {
    Recorder* parent = Make("p");
    GameObject* child = GameObject::Create("c", true, &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    Take();
    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    // The default search skips inactive objects; the calls below pass true and find both recorders
    // again.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_NE(parent->GetGameObject().GetComponentInChildren<Recorder>(true), nullptr);
}

// Hooks declared in every way a behaviour can: public, private, on a class in between, and not at all.
// The runtime calls only the hooks a type declares, and must find each of them.
class PublicHooks : public Behaviour {
public:
    void Update() override { g_calls.push_back("public.Update"); }
    void LateUpdate() override { g_calls.push_back("public.LateUpdate"); }
};
class PrivateHooks : public Behaviour {
private:
    void FixedUpdate() override { g_calls.push_back("private.FixedUpdate"); }
    void Update() override { g_calls.push_back("private.Update"); }
};
class InheritedHooks : public PublicHooks {};
class NoHooks : public Behaviour {};
class FinalHooks final : public Behaviour {
protected:
    void LateUpdate() override { g_calls.push_back("final.LateUpdate"); }
};

static_assert(FrameHooks::Of<NoHooks>() == 0);
static_assert(FrameHooks::Of<PublicHooks>() == (FrameHooks::Update | FrameHooks::LateUpdate));
static_assert(FrameHooks::Of<PrivateHooks>() == (FrameHooks::Update | FrameHooks::FixedUpdate));
static_assert(FrameHooks::Of<InheritedHooks>() == FrameHooks::Of<PublicHooks>());
// A final class reports all hooks although it declares just LateUpdate, so the mask can name more
// hooks than a type has, and the extra ones reach the base versions.
static_assert(FrameHooks::Of<FinalHooks>() == FrameHooks::All);

TEST_F(LifecycleTest, EveryDeclaredFrameHookIsCalledInCreationOrder) {
    GameObject* g = GameObject::Create("hooks");
    g->AddComponent<NoHooks>();
    g->AddComponent<PublicHooks>();
    g->AddComponent<PrivateHooks>();
    g->AddComponent<InheritedHooks>();
    g->AddComponent<FinalHooks>();
    runtime->StepFrames(1); // the start pass
    g_calls.clear();
    runtime->Step();
    // Grouped by phase first, then by the order the components were added. "public.Update" appears
    // on both sides of "private.Update" because InheritedHooks, added after PrivateHooks, runs the
    // hooks of PublicHooks.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"private.FixedUpdate", "public.Update", "private.Update",
                                                 "public.Update", "public.LateUpdate", "public.LateUpdate",
                                                 "final.LateUpdate"}));
}

} // namespace
