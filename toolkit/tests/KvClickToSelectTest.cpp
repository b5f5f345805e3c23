// The tap input: what a tap picks through the camera ray (tag filter, layers, triggers, the ray offset),
// the press and release records with their TargetObject, the pairing of a release with its press across
// an on/off switch, and the input's own record handling.
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"
#include "toolkit/tests/TopDownCamera.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Camera.h"

#include <gmock/gmock.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Testing::InputDriver;

namespace {

// Every press and release record, as "select:<name>" / "release:<name>".
class TapSpy : public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    // Registration hands the bus this object's own address, so the destructor has to take it off
    // again before the memory goes.
    TapSpy() { Korvane::Tools::Events::KvEventManager::AddListener<KvClickToSelectEvent>(this); }
    ~TapSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<KvClickToSelectEvent>(this); }
    // Only the default constructor registers, so a copy would never hear a record, yet its
    // destructor would still ask the bus to remove it.
    TapSpy(const TapSpy&) = delete;
    TapSpy& operator=(const TapSpy&) = delete;
    // Kinds other than press and release fall through unrecorded. Switching the input on with a
    // record therefore leaves the list empty, which the rows with an empty expected list depend
    // on.
    void OnKvEvent(KvClickToSelectEvent e) override {
        const GameObject* target = e.TargetObject.Get();
        const std::string name = target ? target->Name() : "<none>";
        if (e.EventType == ClickToSelectEventType::OnSelection)
            seen.push_back("select:" + name);
        else if (e.EventType == ClickToSelectEventType::OnRelease)
            seen.push_back("release:" + name);
    }
    std::vector<std::string> seen;
};

// A unit box centred at `centre`.
GameObject* Box(const std::string& name, glm::vec3 centre, const std::string& tag = "Selectable") {
    // The default tag equals the input's own default tagToFilter, so a plain Box can be picked
    // without further set-up. The box reaches half a unit from its centre on each axis: at the
    // origin it covers -0.5 to 0.5.
    GameObject* g = GameObject::Create(name);
    g->SetTag(tag);
    g->GetTransform().SetPosition(centre);
    g->AddComponent<Engine::BoxCollider>();
    return g;
}

// The input starts switched off, and a test that wants reports turns it on with a record. The spy
// is a member, so it is subscribed before SetUp runs and stays so until after TearDown.
class KvClickToSelectTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flag is static and outlives the input, so a test that left it on would change the
        // next one. It is cleared at both ends.
        KvClickToSelect::SetIsEnabled(false);
        GameObject* cameraObject = MakeTopDownCamera();
        input = cameraObject->AddComponent<KvClickToSelect>();
        // Most rows aim straight at what they tap; the offset has its own row.
        input->offset = glm::vec3(0.0f);
        // GetMask("Seats") finds the layer by this name while the boxes join it by number with
        // SetLayer(8), so the two must stay in step.
        Engine::LayerMask::SetLayerName(8, "Seats");
    }
    void TearDown() override {
        KvClickToSelect::SetIsEnabled(false);
        Engine::LayerMask::ResetLayerNames();
        EngineFixture::TearDown();
    }

    // The driver only sets up the pointer; the frame lets the input see it. Without that frame a
    // following release would fall into the same update, which is a case with its own test.
    void Press(glm::vec3 world) {
        InputDriver::PressAtWorld(world);
        Frames(1);
    }
    // The point may differ from the press point, which lets a test show that a release reports
    // what was pressed and not what lies under it.
    void Release(glm::vec3 world) {
        InputDriver::ReleaseAtWorld(world);
        Frames(1);
    }
    void Tap(glm::vec3 world) {
        Press(world);
        Release(world);
    }

    // Set in SetUp and held by the camera object, so the fixture never deletes it.
    KvClickToSelect* input = nullptr;
    TapSpy spy;
};

// One row of the pick table. The arrange lambdas capture nothing, which is what lets them convert
// to a plain function pointer.
struct PickCase {
    const char* name;
    // Builds what lies under the pointer at the origin and sets up the input.
    void (*arrange)(KvClickToSelect& input);
    // The complete list in order, so an empty one demands that neither the press nor the release
    // is reported.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase. Failures then print the row's name instead of raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class KvClickToSelectPickTest : public KvClickToSelectTest, public testing::WithParamInterface<PickCase> {};

// The scene and the fields are arranged before the tap because the pick reads both. Each row must
// end with no selection: either the release cleared it or the press never made one.
TEST_P(KvClickToSelectPickTest, TapReportsWhatTheRayHits) {
    GetParam().arrange(*input);
    KvClickToSelectEvent::EnableClickToSelect(true);
    Tap({0, 0, 0});
    EXPECT_EQ(spy.seen, GetParam().expected);
    EXPECT_EQ(input->SelectedObject(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KvClickToSelectPickTest,
    testing::Values(PickCase{"TaggedCollider",
                             [](KvClickToSelect&) {
                                 Box("seat", {0, 0, 0});
                             },
                             {"select:seat", "release:seat"}},
                    PickCase{"OtherTagIsIgnored",
                             [](KvClickToSelect&) {
                                 // The ray does hit this box, but "Draggable" is not the default
                                 // filter tag, so the hit is dropped.
                                 Box("seat", {0, 0, 0}, "Draggable");
                             },
                             {}},
                    PickCase{"FilterOffTakesAnyTag",
                             [](KvClickToSelect& in) {
                                 in.tagFilter = false;
                                 Box("seat", {0, 0, 0}, "Draggable");
                             },
                             {"select:seat", "release:seat"}},
                    PickCase{"NearestHitOnlyNoLookingPast",
                             [](KvClickToSelect&) {
                                 // The lid covers y 2.5 to 3.5, above the seat's -0.5 to 0.5, so
                                 // the ray from above meets it first. Its tag fails and the pick
                                 // ends there; the seat below is not tried.
                                 Box("lid", {0, 3, 0}, "Untagged");
                                 Box("seat", {0, 0, 0});
                             },
                             {}},
                    PickCase{"ExcludedLayerIsSeenThrough",
                             [](KvClickToSelect& in) {
                                 // The mask works inside the ray query, while the tag is checked
                                 // on the hit that comes back. The lid keeps its default layer, so
                                 // here the ray passes through it, unlike in the row before.
                                 in.layersToHit = Engine::LayerMask::GetMask("Seats");
                                 Box("lid", {0, 3, 0}, "Untagged");
                                 Box("seat", {0, 0, 0})->SetLayer(8);
                             },
                             {"select:seat", "release:seat"}},
                    PickCase{"ObjectOutsideTheMaskIsMissed",
                             [](KvClickToSelect& in) {
                                 // The tag would match, but the seat is never moved to layer 8, so
                                 // the query does not return it.
                                 in.layersToHit = Engine::LayerMask::GetMask("Seats");
                                 Box("seat", {0, 0, 0});
                             },
                             {}},
                    PickCase{
                        "TriggerWithTheTagIsSelected",
                        [](KvClickToSelect&) {
                            // Queries that follow the global setting would miss it.
                            Engine::Physics::SetQueriesHitTriggers(false);
                            Box("seat", {0, 0, 0})->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
                        },
                        {"select:seat", "release:seat"}},
                    PickCase{"OffsetShiftsTheRay",
                             [](KvClickToSelect& in) {
                                 // The tap still points at z 0, and the offset carries the ray to
                                 // about z 0.5, where the box waits.
                                 in.offset = {0.0f, 0.0f, 0.5f};
                                 GameObject* ahead = Box("ahead", {0, 0, 0.5f});
                                 // With depth 0.4 the box covers z 0.3 to 0.7. At the default size
                                 // it would reach from 0 to 1 and touch the unshifted ray, and the
                                 // row could no longer tell whether the offset was applied.
                                 ahead->GetComponent<Engine::BoxCollider>()->SetSize({0.4f, 1.0f, 0.4f});
                             },
                             {"select:ahead", "release:ahead"}},
                    PickCase{"NothingUnderThePointer",
                             [](KvClickToSelect&) {
                                 // The box covers 4.5 to 5.5 in x and z, well away from the
                                 // origin.
                                 Box("seat", {5, 0, 5});
                             },
                             {}}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The switch silences the reports but not the bookkeeping: a press made while off still fills the
// selection, and the release looks at the flag as it stands at that moment.
TEST_F(KvClickToSelectTest, PressWhileOffIsRecordedAndItsReleaseReportedOnceSwitchedOn) {
    GameObject* seat = Box("seat", {0, 0, 0});
    Press({0, 0, 0});
    EXPECT_EQ(input->SelectedObject(), seat);
    EXPECT_TRUE(spy.seen.empty());

    KvClickToSelectEvent::EnableClickToSelect(true);
    EXPECT_EQ(input->SelectedObject(), seat) << "switching on keeps the selection";
    // Nothing lies at this point, so the reported name can only come from the selection stored at
    // the press.
    Release({3, 0, 3});
    EXPECT_THAT(spy.seen, testing::ElementsAre("release:seat"));
}

TEST_F(KvClickToSelectTest, SwitchedOffBeforeTheReleaseReportsOnlyThePress) {
    Box("seat", {0, 0, 0});
    KvClickToSelectEvent::EnableClickToSelect(true);
    Press({0, 0, 0});
    KvClickToSelectEvent::EnableClickToSelect(false);
    // The release is not reported, but it still clears the selection; otherwise the seat would
    // stay held and block the next press.
    Release({0, 0, 0});
    EXPECT_THAT(spy.seen, testing::ElementsAre("select:seat"));
    EXPECT_EQ(input->SelectedObject(), nullptr);
}

// Both edges arrive in a single update. The press has to be handled before the release, or the
// release would find no selection to report.
TEST_F(KvClickToSelectTest, DownAndUpInOneFrameIsATap) {
    Box("seat", {0, 0, 0});
    KvClickToSelectEvent::EnableClickToSelect(true);
    InputDriver::TapAtWorld({0, 0, 0});
    Frames(1);
    EXPECT_THAT(spy.seen, testing::ElementsAre("select:seat", "release:seat"));
}

TEST_F(KvClickToSelectTest, ASecondPressWhileHeldDoesNotReplaceTheSelection) {
    GameObject* first = Box("first", {0, 0, 0});
    Box("second", {3, 0, 0});
    KvClickToSelectEvent::EnableClickToSelect(true);
    Press({0, 0, 0});
    // The button goes up and down again between frames without the input seeing the up.
    InputDriver::PressAtWorld({3, 0, 0});
    Frames(1);
    // An existing selection makes the input ignore a further press, so "first" is kept although
    // the pointer is now over "second".
    EXPECT_EQ(input->SelectedObject(), first);
    // The one release closes the first press. "second" appears nowhere, even though the button
    // comes up right over it.
    Release({3, 0, 0});
    EXPECT_THAT(spy.seen, testing::ElementsAre("select:first", "release:first"));
}

TEST_F(KvClickToSelectTest, RecordsSwitchTheSharedFlagAndTheTag) {
    KvClickToSelectEvent::EnableClickToSelect(true);
    EXPECT_TRUE(KvClickToSelect::GetIsEnabled());
    KvClickToSelectEvent::ChangeTag("Draggable");
    EXPECT_EQ(input->tagToFilter, "Draggable");
    EXPECT_TRUE(KvClickToSelect::GetIsEnabled()) << "a tag change leaves the flag alone";

    // This tag would have failed the original filter, so the tap proves that the new tag is used
    // by the pick and not merely stored.
    Box("block", {0, 0, 0}, "Draggable");
    Tap({0, 0, 0});
    EXPECT_THAT(spy.seen, testing::ElementsAre("select:block", "release:block"));

    KvClickToSelectEvent::EnableClickToSelect(false);
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
}

TEST_F(KvClickToSelectTest, UnknownKindIsOutOfRange) {
    KvClickToSelectEvent record;
    // The value 9 matches no kind the handler knows. The record goes straight to the handler, so
    // the bus plays no part in this check.
    record.EventType = static_cast<ClickToSelectEventType>(9);
    EXPECT_THROW(input->OnKvEvent(record), std::out_of_range);
}

TEST_F(KvClickToSelectTest, AnInactiveInputHearsNoRecords) {
    input->GetGameObject().SetActive(false);
    KvClickToSelectEvent::ChangeTag("Other");
    // The change raised while the object was inactive did not get through, and the field still
    // holds its default.
    EXPECT_EQ(input->tagToFilter, "Selectable");
}

} // namespace
