// The press-hold input: what a press picks (ray order, the interactable-target preference, the sphere
// fallback, the tag filter), the three pointer callbacks, and the hold notifications that must close
// every hold, also one dropped by an on/off record or by the held object's destruction.
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tests/TopDownCamera.h"
#include "toolkit/tools/camera_tools/click_and_hold/IKvClickToHoldTarget.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEventDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Camera.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Testing::InputDriver;

namespace {

// A minimal target whose answer follows a public field, so a scene can lock it at any time; it is
// interactable unless told otherwise.
class Target : public Engine::Behaviour, public IKvClickToHoldTarget {
public:
    bool interactable = true;
    [[nodiscard]] bool IsInteractable() const override { return interactable; }
};

// One recorded callback: which of the three fired, with the object and world point it was given.
struct Call {
    std::string what;
    GameObject* object;
    glm::vec3 point;
};

// The camera object carries both the input and its dispatcher. The three pointer callbacks are
// collected in calls and the hold changes in holds, so a test can check the order of each stream
// separately.
class KvClickToHoldTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The on/off flag is static and outlives a test, so it is cleared before the component
        // exists; the dispatcher then switches it on.
        KvClickToHold::SetIsEnabled(false);
        GameObject* cameraObject = MakeTopDownCamera();
        input = cameraObject->AddComponent<KvClickToHold>();
        dispatcher = cameraObject->AddComponent<KvClickToHoldEventDispatcher>();
        dispatcher->Enable();

        // The order select, update, release matters, because TearDown removes each token by its
        // index from the matching event.
        tokens = {
            KvClickToHold::OnSelection.Add([this](GameObject* o, glm::vec3 p) { Record("select", o, p); }),
            KvClickToHold::OnUpdate.Add([this](GameObject* o, glm::vec3 p) { Record("update", o, p); }),
            KvClickToHold::OnRelease.Add([this](GameObject* o, glm::vec3 p) { Record("release", o, p); })};
        holdToken = KvClickToHold::OnHoldStateChanged.Add([this](bool holding) { holds.push_back(holding); });
    }
    void TearDown() override {
        // The events are static and these handlers capture the fixture, so they must be removed
        // before it is destroyed, or a later event would call into a dead object.
        KvClickToHold::OnSelection.Remove(tokens[0]);
        KvClickToHold::OnUpdate.Remove(tokens[1]);
        KvClickToHold::OnRelease.Remove(tokens[2]);
        KvClickToHold::OnHoldStateChanged.Remove(holdToken);
        KvClickToHold::SetIsEnabled(false);
        Created().clear();
        EngineFixture::TearDown();
    }

    void Record(const std::string& what, GameObject* o, glm::vec3 p) { calls.push_back({what, o, p}); }
    [[nodiscard]] std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.what);
        return out;
    }

    // A unit box centred at `centre`, tagged for the input unless told otherwise.
    static GameObject* Box(const std::string& name, glm::vec3 centre, const std::string& tag = "Draggable") {
        GameObject* g = GameObject::Create(name);
        Created().emplace_back(g);
        g->SetTag(tag);
        g->GetTransform().SetPosition(centre);
        g->AddComponent<Engine::BoxCollider>();
        return g;
    }

    // The list is static because Box is called from the scene-building lambdas, which capture
    // nothing and so have no fixture to store objects in.
    static std::vector<Engine::Ref<GameObject>>& Created() {
        static std::vector<Engine::Ref<GameObject>> created;
        return created;
    }
    // An object may already be gone, as when a test destroys the held box itself; its reference
    // then tests false and is skipped.
    static void DestroyCreated() {
        for (const Engine::Ref<GameObject>& g : Created())
            if (g)
                Engine::DestroyImmediate(g.Get());
        Created().clear();
    }

    // The driver only places the input; running one frame is what lets the component act on it.
    // MoveTo and Release work the same way.
    void Press(glm::vec3 world) {
        InputDriver::PressAtWorld(world);
        Frames(1);
    }
    void MoveTo(glm::vec3 world) {
        InputDriver::MoveToWorld(world);
        Frames(1);
    }
    void Release(glm::vec3 world) {
        InputDriver::ReleaseAtWorld(world);
        Frames(1);
    }

    KvClickToHold* input = nullptr;
    KvClickToHoldEventDispatcher* dispatcher = nullptr;
    std::vector<Engine::Event<GameObject*, glm::vec3>::Token> tokens;
    Engine::Event<bool>::Token holdToken = 0;
    std::vector<Call> calls;
    std::vector<bool> holds;
};

TEST_F(KvClickToHoldTest, PressMoveHoldStillAndReleaseReportAtTheHeldObjectsDepth) {
    GameObject* box = Box("box", {2, 0, 1});
    Press({2, 0, 1});
    MoveTo({3, 0, 1});
    // Three frames without movement must add no update, so the two updates expected below come
    // from the two moves alone.
    Frames(3); // held still
    MoveTo({3, 0, 2});
    // The pointer moves and lets go in the same frame, which gives a release at the new point and
    // no third update.
    Release({4, 0, 2});

    EXPECT_THAT(Kinds(), testing::ElementsAre("select", "update", "update", "release"));
    for (const Call& c : calls)
        EXPECT_EQ(c.object, box) << c.what;
    // The expected points have height 0, the same as the box's centre. Index 1 is the first update
    // and index 3 the release.
    EXPECT_NEAR(glm::distance(calls[1].point, glm::vec3(3, 0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(calls[3].point, glm::vec3(4, 0, 2)), 0.0f, 1e-4f);
    EXPECT_THAT(holds, testing::ElementsAre(true, false));
    EXPECT_EQ(input->SelectedObject(), nullptr);
}

struct PickCase {
    // The object returned by build is also the expected result, and null means that the press must
    // hold nothing.
    const char* name;
    // Builds the scene under the pointer at the origin and returns the object the press must hold.
    std::function<GameObject*()> build;
};

TEST_F(KvClickToHoldTest, APressPicksTheFirstInteractableTargetElseTheNearestHit) {
    // The camera looks down, so a larger y is nearer to it: a box at height 2 is hit before one at
    // height 0.
    const PickCase cases[] = {
        {"nearest of plain objects",
         [] {
             Box("low", {0, 0, 0});
             return Box("high", {0, 2, 0});
         }},
        {"interactable target behind a locked one",
         [] {
             // The locked box is hit first but passed over, because an interactable target further
             // along the ray is preferred to a nearer locked one.
             Box("locked", {0, 2, 0})->AddComponent<Target>()->interactable = false;
             GameObject* free = Box("free", {0, 0, 0});
             free->AddComponent<Target>();
             return free;
         }},
        {"target on an ancestor of the collider",
         [] {
             // The nearer box has no target at all. The further collider wins through the target
             // on its parent, yet the object held is the collider itself and not that parent.
             Box("plain", {0, 2, 0});
             GameObject* block = GameObject::Create("block");
             Created().emplace_back(block);
             block->AddComponent<Target>();
             GameObject* collider = Box("collider", {0, 0, 0});
             collider->GetTransform().SetParent(&block->GetTransform());
             return collider;
         }},
        {"only locked targets: the nearest",
         [] {
             // With no interactable target the choice falls back to distance. The low box is
             // created first, so creation order would give a different answer.
             Box("low", {0, 0, 0})->AddComponent<Target>()->interactable = false;
             GameObject* high = Box("high", {0, 2, 0});
             high->AddComponent<Target>()->interactable = false;
             return high;
         }},
        {"a near miss caught by the sphere",
         [] {
             // This box spans x from 0.1 to 1.1, so a ray at x = 0 passes just beside it and only
             // the wider sphere can find it.
             return Box("beside", {0.6f, 0, 0});
         }},
        {"nothing under the pointer", [] { return static_cast<GameObject*>(nullptr); }},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        GameObject* expected = c.build();
        Press({0, 0, 0});
        EXPECT_EQ(input->SelectedObject(), expected);
        // The release ends the hold before the scene is destroyed, so no case hands a held object
        // to the next.
        Release({0, 0, 0});
        DestroyCreated();
    }
}

TEST_F(KvClickToHoldTest, TheTagFilterAndTheOnOffFlagDecideWhetherAPressHolds) {
    Box("untagged", {0, 0, 0}, "Untagged");
    Press({0, 0, 0});
    EXPECT_EQ(input->SelectedObject(), nullptr);
    Release({0, 0, 0});

    dispatcher->ChangeTag("Untagged");
    Press({0, 0, 0});
    EXPECT_NE(input->SelectedObject(), nullptr) << "the new tag is picked";
    Release({0, 0, 0});

    // With the filter off, the tag can't be what refuses the next press; only the on/off flag is
    // left to do so.
    input->tagFilter = false;
    dispatcher->Disable();
    Press({0, 0, 0});
    EXPECT_EQ(input->SelectedObject(), nullptr) << "switched off";
    // The one select and one release belong to the middle press. The refused presses before and
    // after it reported nothing, not even on release.
    EXPECT_THAT(Kinds(), testing::ElementsAre("select", "release"));
}

// Pairs a way of ending a hold from outside with the on/off state expected afterwards.
struct HoldEndCase {
    const char* name;
    std::function<void(GameObject& held)> end;
    bool enabledAfter;
};

TEST_F(KvClickToHoldTest, EveryWayAHoldEndsResumesWhatThePressPaused) {
    // The second case sends "on" while the input is already on, which must still drop the current
    // hold. Destroying the object drops it too, but leaves the flag alone.
    const HoldEndCase cases[] = {
        {"switched off", [](GameObject&) { KvClickToHoldEvent::EnableClickToHold(false); }, false},
        {"switched on again", [](GameObject&) { KvClickToHoldEvent::EnableClickToHold(true); }, true},
        {"held object destroyed", [](GameObject& held) { Engine::DestroyImmediate(&held); }, true},
    };
    for (const HoldEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the input off, so each pass switches it on again, and does so
        // before the lists are cleared.
        KvClickToHoldEvent::EnableClickToHold(true);
        calls.clear();
        holds.clear();
        GameObject* box = Box("box", {0, 0, 0});
        Press({0, 0, 0});
        ASSERT_EQ(input->SelectedObject(), box);
        // The box may no longer exist after this call, so nothing below uses the pointer.
        c.end(*box);
        // The pointer is still down here. The move and the release run two more frames, in which
        // the ended hold must report no update and no release.
        MoveTo({1, 0, 0});
        Release({1, 0, 0});

        EXPECT_THAT(Kinds(), testing::ElementsAre("select")) << "no release callback";
        // Exactly one false must follow the true: without it, whatever paused on the press would
        // stay paused, and a second one would resume it twice.
        EXPECT_THAT(holds, testing::ElementsAre(true, false));
        EXPECT_EQ(KvClickToHold::GetIsEnabled(), c.enabledAfter);
        DestroyCreated();
    }
}

} // namespace
