// The swipe-and-click input: the four sectors and the diagonals between them, swipes over empty space
// and over objects, clicks below the swipe distance and within one frame, the tag filter and a press
// on the wrong tag, an object gone before the release, its commands, and a missing camera.
#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickController.h"
#include "toolkit/tests/TopDownCamera.h"
#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickControllerEvent.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/util/EnumNames.h"
#include "engine/world/Camera.h"

#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Testing::InputDriver;

namespace {

// One report as plain values. The object is reduced to its name when the event arrives, so a test
// can compare it later even if the object has been destroyed since.
struct Report {
    KvSwipeAndClickControllerEvents kind;
    SwipeType swipe;
    std::string object;
    glm::vec3 world;
};

// Listens on the bus for exactly its own lifetime: the constructor adds it and the destructor
// removes it.
class ReportSpy : public Korvane::Tools::Events::IKvEventListener<KvSwipeAndClickControllerEvent> {
public:
    ReportSpy() { Korvane::Tools::Events::KvEventManager::AddListener<KvSwipeAndClickControllerEvent>(this); }
    ~ReportSpy() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvSwipeAndClickControllerEvent>(this);
    }
    // The bus is given this address. A copy would never have been added, yet its destructor would
    // still ask for removal, so copying is ruled out.
    ReportSpy(const ReportSpy&) = delete;
    ReportSpy& operator=(const ReportSpy&) = delete;
    void OnKvEvent(KvSwipeAndClickControllerEvent e) override {
        // Other kinds sent with the same event type are dropped here, so the size of seen counts
        // swipes and clicks alone.
        if (e.Event != KvSwipeAndClickControllerEvents::Swipe &&
            e.Event != KvSwipeAndClickControllerEvents::Click)
            return;
        const GameObject* g = e.SelectedObject.Get();
        seen.push_back({e.Event, e.SwipeType, g ? g->Name() : "<none>", e.WorldPosition});
    }
    std::vector<Report> seen;
};

class KvSwipeAndClickControllerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* cameraObject = MakeTopDownCamera();
        camera = cameraObject->GetComponent<Engine::Camera>();
        input = cameraObject->AddComponent<KvSwipeAndClickController>();
        // The optional holds the spy back until the base fixture is set up. The frame that follows
        // lets the new components run once before a test sends its first input.
        spy.emplace();
        Frames(1);
    }
    void TearDown() override {
        // The spy goes first, so that it leaves the bus while the fixture is still up.
        spy.reset();
        EngineFixture::TearDown();
    }
    // The default tag is one the input accepts without any set-up by the test. Passing another
    // tag, as the "Rock" test does, makes an object that the filter rejects.
    GameObject* Box(const std::string& name, glm::vec3 centre, const std::string& tag = "Swipeable") {
        GameObject* g = GameObject::Create(name);
        g->SetTag(tag);
        g->GetTransform().SetPosition(centre);
        g->AddComponent<Engine::BoxCollider>();
        return g;
    }
    // The pointer at `screen`, converted at the depth of a world point, as the input converts it.
    [[nodiscard]] glm::vec3 WorldAt(glm::vec2 screen, glm::vec3 depthOf) const {
        // Only the z of the projected point is used. Its x and y are dropped, so the result lies
        // under `screen` and not under the world point.
        return camera->ScreenToWorldPoint({screen.x, screen.y, camera->WorldToScreenPoint(depthOf).z});
    }
    // Press, MoveTo and Release each run a frame, so the input sees the steps in separate frames.
    // Tests that need down and up in the same frame call InputDriver::TapAt and then run the frame
    // themselves.
    void Press(glm::vec2 at) {
        InputDriver::PressAt(at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        InputDriver::MoveTo(at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        InputDriver::ReleaseAt(at);
        Frames(1);
    }

    Engine::Camera* camera = nullptr;
    KvSwipeAndClickController* input = nullptr;
    std::optional<ReportSpy> spy;
    const glm::vec2 centre{540, 960};
};

TEST_F(KvSwipeAndClickControllerTest, AnglesSortIntoFourSectorsAndDiagonalsIntoNone) {
    struct Row {
        float angle;
        std::optional<SwipeType> type;
    };
    // The sector edges belong to no sector: 44.9 is still right, but 45 is none. 180 and -180 are
    // the same direction written two ways, and both have to give left.
    const Row rows[] = {{0, SwipeType::SwipeRight},
                        {44.9f, SwipeType::SwipeRight},
                        {45, std::nullopt},
                        {90, SwipeType::SwipeUp},
                        {135, std::nullopt},
                        {180, SwipeType::SwipeLeft},
                        {-180, SwipeType::SwipeLeft},
                        {-135, std::nullopt},
                        {-90, SwipeType::SwipeDown},
                        {-45, std::nullopt},
                        {-44.9f, SwipeType::SwipeRight}};
    for (const Row& row : rows)
        EXPECT_EQ(KvSwipeAndClickController::Classify(row.angle), row.type) << row.angle;
}

TEST_F(KvSwipeAndClickControllerTest, DragsReportTheirDirectionOnceAndDiagonalsWaitToLeaveTheLine) {
    struct Row {
        const char* name;
        glm::vec2 delta, then;
        std::optional<SwipeType> first, after;
    };
    // The deltas are pixels from the press. {80, 10} is about 7 degrees, well inside the right
    // sector. {60, 60} is about 85 pixels long but lies at exactly 45 degrees, so it gives no
    // swipe; going on to {60, 70} turns it to about 49 degrees, which is up.
    const Row rows[] = {
        {"right", {80, 10}, {200, 10}, SwipeType::SwipeRight, std::nullopt},
        {"up", {-10, 80}, {-10, 200}, SwipeType::SwipeUp, std::nullopt},
        {"down", {10, -80}, {10, -200}, SwipeType::SwipeDown, std::nullopt},
        {"left", {-80, -10}, {-200, -10}, SwipeType::SwipeLeft, std::nullopt},
        {"up-right diagonal", {60, 60}, {60, 70}, std::nullopt, SwipeType::SwipeUp},
        {"up-left diagonal", {-60, 60}, {-70, 60}, std::nullopt, SwipeType::SwipeLeft},
        {"down-left diagonal", {-60, -60}, {-60, -70}, std::nullopt, SwipeType::SwipeDown},
        {"down-right diagonal", {60, -60}, {70, -60}, std::nullopt, SwipeType::SwipeRight},
    };
    // The rows share one input component, so each row also checks that the release before it left
    // the input ready for a new press.
    for (const Row& row : rows) {
        spy->seen.clear();
        Press(centre);
        MoveTo(centre + row.delta);
        // This has to be an ASSERT, because the next check reads seen[0] and must not run on an
        // empty list.
        ASSERT_EQ(spy->seen.size(), row.first ? 1u : 0u) << row.name;
        if (row.first) {
            EXPECT_EQ(spy->seen[0].swipe, *row.first) << row.name;
        }
        // For the straight rows this is a longer drag in the same direction that must add nothing.
        // For the diagonals it is the move that brings the first report.
        MoveTo(centre + row.then);
        ASSERT_EQ(spy->seen.size(), 1u) << row.name << ": one swipe per press";
        if (row.after) {
            EXPECT_EQ(spy->seen[0].swipe, *row.after) << row.name;
        }
        Release(centre + row.then);
        EXPECT_EQ(spy->seen.size(), 1u) << row.name << ": no click after a swipe";
    }
}

TEST_F(KvSwipeAndClickControllerTest, ADragOverEmptySpaceSwipesWithNoObjectAtTheFarDepth) {
    Press(centre);
    // 40 pixels is too short for a swipe and 60 is enough. The second move adds only 20 to the
    // first, so the distance must be measured from the press and not from the previous frame.
    MoveTo(centre + glm::vec2(40, 0));
    EXPECT_TRUE(spy->seen.empty()) << "below the swipe distance";
    MoveTo(centre + glm::vec2(60, 0));
    ASSERT_EQ(spy->seen.size(), 1u);
    const Report& r = spy->seen[0];
    EXPECT_EQ(r.kind, KvSwipeAndClickControllerEvents::Swipe);
    EXPECT_EQ(r.swipe, SwipeType::SwipeRight);
    EXPECT_EQ(r.object, "<none>");
    // The far clip distance goes in as the z of a world point, and WorldAt projects that point to
    // get the depth. The reported position matches only if the input gets its depth in the same
    // way.
    const glm::vec3 expected = WorldAt(centre + glm::vec2(60, 0), {0, 0, camera->FarClipPlane()});
    EXPECT_NEAR(glm::distance(r.world, expected), 0.0f, 1e-3f);
    Release(centre + glm::vec2(60, 0));
    EXPECT_EQ(spy->seen.size(), 1u);
}

TEST_F(KvSwipeAndClickControllerTest, ASwipeOverAnObjectCarriesItAndItsDepth) {
    GameObject* crate = Box("Crate", {0, 1, 0});
    const glm::vec2 at = InputDriver::ScreenOf({0, 1, 0});
    Press(at);
    // The drag is 70 pixels straight down, past the swipe distance.
    MoveTo(at + glm::vec2(0, -70));
    ASSERT_EQ(spy->seen.size(), 1u);
    EXPECT_EQ(spy->seen[0].swipe, SwipeType::SwipeDown);
    EXPECT_EQ(spy->seen[0].object, "Crate");
    // The position is the pointer's at the moment of the swipe, taken at the crate's depth. It is
    // neither the crate's own position nor the place of the press.
    EXPECT_NEAR(
        glm::distance(spy->seen[0].world, WorldAt(at + glm::vec2(0, -70), crate->GetTransform().Position())),
        0.0f, 1e-3f);
}

TEST_F(KvSwipeAndClickControllerTest, ClicksBelowTheSwipeDistanceAndWithinOneFrame) {
    GameObject* crate = Box("Crate", {2, 0, 2});
    const glm::vec2 at = InputDriver::ScreenOf({2, 0, 2});
    Press(at);
    // A drag of 40 pixels stays below the swipe distance, so the release still counts as a click,
    // and its position is taken where the pointer was let go.
    MoveTo(at + glm::vec2(40, 0));
    Release(at + glm::vec2(40, 0));
    ASSERT_EQ(spy->seen.size(), 1u);
    EXPECT_EQ(spy->seen[0].kind, KvSwipeAndClickControllerEvents::Click);
    EXPECT_EQ(spy->seen[0].object, "Crate");
    EXPECT_NEAR(
        glm::distance(spy->seen[0].world, WorldAt(at + glm::vec2(40, 0), crate->GetTransform().Position())),
        0.0f, 1e-3f);
    // The click also ends the selection, so nothing is carried over to the next press.
    EXPECT_EQ(input->SelectedObject(), nullptr);

    // Both edges fall into one frame, so the input must handle the press before the release within
    // the same update, or the click would be lost.
    InputDriver::TapAt(at);
    Frames(1);
    ASSERT_EQ(spy->seen.size(), 2u) << "down and up in one frame";
    EXPECT_EQ(spy->seen[1].kind, KvSwipeAndClickControllerEvents::Click);
}

TEST_F(KvSwipeAndClickControllerTest, TheTagDecidesWhatCountsUnlessTheFilterIsOff) {
    Box("Rock", {0, 0, 0}, "Untagged");
    const glm::vec2 at = InputDriver::ScreenOf({0, 0, 0});
    Press(at);
    MoveTo(at + glm::vec2(-80, 0));
    // The rejected box does not block the swipe. The drag is reported as one over empty space, and
    // this release adds no click.
    Release(at + glm::vec2(-80, 0));
    ASSERT_EQ(spy->seen.size(), 1u);
    EXPECT_EQ(spy->seen[0].object, "<none>") << "a press on the wrong tag picks nothing";
    Press(at);
    Release(at);
    EXPECT_EQ(spy->seen.size(), 1u) << "and its release reports no click";

    // With the filter off the same box is picked whatever its tag, so the same press and release
    // now give a click.
    input->tagFilter = false;
    Press(at);
    Release(at);
    ASSERT_EQ(spy->seen.size(), 2u);
    EXPECT_EQ(spy->seen[1].object, "Rock");

    input->tagFilter = true;
    // The tag is changed through the event's static call and not on the component, which checks
    // that the input takes the command. The tap then clicks the box that was rejected at first.
    KvSwipeAndClickControllerEvent::ChangeTag("Untagged");
    EXPECT_EQ(input->tagToFilter, "Untagged");
    InputDriver::TapAt(at);
    Frames(1);
    EXPECT_EQ(spy->seen.size(), 3u);
}

TEST_F(KvSwipeAndClickControllerTest, AnObjectGoneBeforeTheReleaseGetsNoClick) {
    GameObject* crate = Box("Crate", {0, 0, 0});
    const glm::vec2 at = InputDriver::ScreenOf({0, 0, 0});
    Press(at);
    Engine::Destroy(crate);
    // The frame lets the destruction finish while the pointer is still down, so the release comes
    // when the picked object no longer exists.
    Frames(1);
    Release(at);
    EXPECT_TRUE(spy->seen.empty());
}

TEST_F(KvSwipeAndClickControllerTest, SwitchedOffItReportsNothing) {
    Box("Crate", {0, 0, 0});
    // The switch goes through the event's static call and shows up in isEnabled. The same tap is
    // sent before and after switching back on, so only the switch can explain the difference.
    KvSwipeAndClickControllerEvent::EnableClickToHold(false);
    EXPECT_FALSE(input->isEnabled);
    InputDriver::TapAt(InputDriver::ScreenOf({0, 0, 0}));
    Frames(1);
    EXPECT_TRUE(spy->seen.empty());
    KvSwipeAndClickControllerEvent::EnableClickToHold(true);
    InputDriver::TapAt(InputDriver::ScreenOf({0, 0, 0}));
    Frames(1);
    EXPECT_EQ(spy->seen.size(), 1u);
}

TEST_F(KvSwipeAndClickControllerTest, WithoutACameraItSaysSoOnceAndDoesNothing) {
    GameObject* stray = GameObject::Create("Stray");
    // This second input sits on an object without a camera, beside the fixture's own, and both run
    // during the same three frames.
    stray->AddComponent<KvSwipeAndClickController>();
    Press(centre);
    MoveTo(centre + glm::vec2(100, 0));
    Release(centre + glm::vec2(100, 0));
    // The press, the move and the release take a frame each, so a message written every frame
    // would be counted more than once.
    EXPECT_EQ(
        Engine::Log::Count("KvSwipeAndClickController: Stray (KvSwipeAndClickController) is not on a camera"),
        1);
    EXPECT_EQ(spy->seen.size(), 1u) << "only the camera's own input reported";
}

} // namespace
