// The toolkit behaviours demo scene, loaded by name as `cabinora --scene ToolkitBehaviours` loads it and
// played as a viewer plays it: time passing, drags and taps through the input driver. Last, the real
// executable draws it under Xvfb, and each behaviour's colour must show where the scene (run here,
// headless, on a screen of the same size) puts it.
#include "demos/toolkit_behaviours/ToolkitBehavioursDemo.h"
#include "demos/DemoScenes.h"
#include "demos/toolkit_behaviours/ToolkitDemoFlight.h"
#include "demos/toolkit_behaviours/ToolkitDemoNearest.h"
#include "demos/toolkit_behaviours/ToolkitDemoSparring.h"
#include "demos/toolkit_behaviours/ToolkitDemoSpawnRun.h"
#include "desktop/PngFile.h"
#include "desktop/tests/ScreenshotChecks.h"
#include "tests/NamedObjects.h"
#include "toolkit/shared/health/KvHealth.h"
#include "toolkit/shared/hit_text/HitText.h"
#include "toolkit/shared/movement/KvMovableObject.h"
#include "toolkit/shared/navigation/KvDestinationHolder.h"
#include "toolkit/shared/spawning/KvSpawnedObject.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Testing::InputDriver;

namespace {

// Runs the toolkit demo scene headless and checks each behaviour by what it leaves in the scene:
// positions, texts, fill amounts and collider states. Each test opens the scene first and then
// alternates input with stepped time, since nothing moves between frames. The helpers look objects
// up by name on every call, so they give the present state and not a stored one. The last test
// also runs the real executable and uses the scene in this process as the map of where each colour
// belongs in the picture.
class ToolkitBehavioursDemoTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DemoScenes::RegisterAll();
    }
    void Open() {
        Engine::SceneManager::LoadScene(ToolkitBehavioursDemo::Name);
        Frames(2);
        ASSERT_EQ(ErrorLines(), "");
    }
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    // The flag, which starts hidden, is looked up through E2e::FindNamed and not through this
    // helper.
    static GameObject& Named(std::string_view name) {
        GameObject* g = Engine::FindGameObject(name);
        EXPECT_NE(g, nullptr) << name;
        return *g;
    }
    static glm::vec3 At(std::string_view name) { return Named(name).GetTransform().Position(); }
    static std::string TextOf(std::string_view name) {
        return Named(name).GetComponent<Engine::Text>()->GetText();
    }
    // Gives the labels of the hit texts that exist at this moment. They remove themselves after a
    // while, so the result depends on the frame in which it is called.
    static std::vector<std::string> HitTexts() {
        std::vector<std::string> texts;
        for (const HitText* hit : Engine::FindObjectsOfType<HitText>())
            texts.push_back(hit->text->GetText());
        return texts;
    }
};

TEST_F(ToolkitBehavioursDemoTest, TheSpawnedSpawnerFillsEverySpawnPointAndPassesItsChainOn) {
    Open();
    const auto* run = Engine::FindObjectOfType<ToolkitDemoSpawnRun>();
    ASSERT_NE(run, nullptr);
    // Two stages have to finish in this time: the root spawner makes the crate spawner, which in
    // turn fills the spawn points.
    Seconds(2.5);
    ASSERT_EQ(run->Crates().size(), run->spawnPoints.size());
    GameObject* root = &Named(ToolkitBehavioursDemo::RootSpawnerName);
    GameObject* spawner = run->CrateSpawner();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->GetComponent<KvSpawnedObject>()->SpawnedBy(), root);
    for (std::size_t i = 0; i < run->Crates().size(); ++i) {
        GameObject* crate = run->Crates()[i].Get();
        ASSERT_NE(crate, nullptr) << "spawn point " << i;
        // Compared exactly, since a crate is meant to stand on its spawn point and not just near
        // it.
        EXPECT_EQ(crate->GetTransform().Position(), run->spawnPoints[i]->GetTransform().Position());
        const auto* record = crate->GetComponent<KvSpawnedObject>();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->SpawnedBy(), spawner);
        // The chain runs from the oldest spawner to the direct one. For a crate it is the root and
        // then the crate spawner, so the first entry equals GetRootParent and the last one equals
        // SpawnedBy.
        ASSERT_EQ(record->Parents().size(), 2u);
        EXPECT_EQ(record->Parents()[0].Get(), root);
        EXPECT_EQ(record->Parents()[1].Get(), spawner);
        EXPECT_EQ(record->GetRootParent(), root);
    }
}

TEST_F(ToolkitBehavioursDemoTest, SwipesAndTapsSteerTheRoverAndTheMarkerShowsTheNearestCrate) {
    Open();
    // The crates must be standing before a nearest one can be named.
    Seconds(2.5);
    const auto* nearest = Engine::FindObjectOfType<ToolkitDemoNearest>();
    ASSERT_NE(nearest, nullptr);
    ASSERT_NE(nearest->Nearest(), nullptr);
    EXPECT_EQ(nearest->Nearest()->Name(), "Crate 4");
    EXPECT_EQ(TextOf("Nearest"), "Nearest crate: Crate 4");

    // A drag to the right across empty floor: one step of two units along +x.
    const glm::vec3 start = At(ToolkitBehavioursDemo::RoverName);
    // The drags start from this floor point, away from the dummy, so that they count as swipes on
    // the floor.
    const glm::vec2 from = InputDriver::ScreenOf({0.5f, 0.0f, -2.0f});
    InputDriver::Drag(*runtime, from, from + glm::vec2(250.0f, 0.0f));
    Seconds(1.5);
    glm::vec3 now = At(ToolkitBehavioursDemo::RoverName);
    EXPECT_NEAR(now.x, start.x + 2.0f, 0.05f);
    // The tolerance across the swipe is much tighter than the one along it: a swipe to the right
    // may not move the rover in z at all.
    EXPECT_NEAR(now.z, start.z, 1e-3f);
    EXPECT_EQ(TextOf("Gesture"), "Last gesture: swipe right");

    // Two drags up in a row add up, even while the rover is still on its way.
    for (int i = 0; i < 2; ++i)
        InputDriver::Drag(*runtime, from, from + glm::vec2(0.0f, 250.0f), 3);
    Seconds(2.0);
    now = At(ToolkitBehavioursDemo::RoverName);
    // Two steps of two units make four. The second drag comes before the first step is finished,
    // so this holds only if a step is added to the destination and not to the rover's present
    // position.
    EXPECT_NEAR(now.z, start.z + 4.0f, 0.05f);
    EXPECT_EQ(TextOf("Gesture"), "Last gesture: swipe up");

    // A tap on the floor beside the third crate sends the rover there, and the marker moves with it.
    const glm::vec3 spot{2.6f, 0.0f, 1.0f};
    InputDriver::TapAtWorld(spot);
    // The gesture text changes in the frame after the tap, while the rover needs the two seconds
    // further down to arrive.
    Frames(1);
    EXPECT_EQ(TextOf("Gesture"), "Last gesture: tap on the floor");
    Seconds(2.0);
    now = At(ToolkitBehavioursDemo::RoverName);
    EXPECT_NEAR(now.x, spot.x, 0.05f);
    EXPECT_NEAR(now.z, spot.z, 0.05f);
    ASSERT_NE(nearest->Nearest(), nullptr);
    EXPECT_EQ(nearest->Nearest()->Name(), "Crate 3");
    const glm::vec3 marker = At(ToolkitBehavioursDemo::MarkerName);
    // The marker must hang exactly MarkerHeight above the crate it points out, so a marker left
    // behind at Crate 4 would fail here.
    EXPECT_NEAR(glm::distance(marker, nearest->Nearest()->GetTransform().Position() +
                                          glm::vec3(0, ToolkitDemoNearest::MarkerHeight, 0)),
                0.0f, 1e-4f);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(ToolkitBehavioursDemoTest, TheRoverDrivesToItsFlagWhoseSignTheStackedUiCameraDraws) {
    Open();
    Engine::Camera* main = Engine::Camera::Main();
    auto* ui = Named(ToolkitBehavioursDemo::UiCameraName).GetComponent<Engine::Camera>();
    ASSERT_NE(ui, nullptr);
    // ElementsAre also checks the length, so a camera added to the stack twice would fail.
    EXPECT_THAT(main->CameraStack(), ::testing::ElementsAre(ui)) << "stacked once, over the main camera";
    // The flag is inactive until the first command. FindNamed walks all objects of the runtime and
    // so finds it in that state too.
    GameObject& flag = E2e::FindNamed(ToolkitBehavioursDemo::FlagName);
    EXPECT_FALSE(flag.ActiveSelf()) << "no destination before the first command";
    const auto* holder = Named(ToolkitBehavioursDemo::RoverName).GetComponent<KvDestinationHolder>();
    ASSERT_NE(holder, nullptr);
    // The rover's destination is the flag object itself from the start. A command moves and shows
    // the flag and does not swap in another target.
    EXPECT_EQ(holder->GetDestination(), &flag);

    // A tap on the floor plants the flag there; the rover drives to it, and its sign shows through the
    // camera registered for the interface, not the main one.
    const glm::vec3 spot{-2.0f, 0.0f, 2.5f};
    InputDriver::TapAtWorld(spot);
    Frames(1);
    ASSERT_TRUE(flag.ActiveInHierarchy());
    EXPECT_NEAR(glm::distance(flag.GetTransform().Position(), spot), 0.0f, 0.05f);
    const auto* sign = Named(ToolkitBehavioursDemo::SignName).GetComponent<Engine::Canvas>();
    EXPECT_EQ(sign->WorldCamera(), ui);
    Seconds(2.0);
    const glm::vec3 rover = At(ToolkitBehavioursDemo::RoverName);
    EXPECT_NEAR(rover.x, spot.x, 0.05f);
    EXPECT_NEAR(rover.z, spot.z, 0.05f);

    // A drag steps the flag on from where it stands; a tap beyond the arena's edge keeps it inside.
    const glm::vec2 from = InputDriver::ScreenOf({0.5f, 0.0f, -2.0f});
    InputDriver::Drag(*runtime, from, from - glm::vec2(250.0f, 0.0f));
    // From x = -2 a swipe to the left takes the flag to -4, still inside the arena. No frame is
    // stepped before this check, as Drag is given the runtime and has run the gesture when it
    // returns.
    EXPECT_NEAR(flag.GetTransform().Position().x, spot.x - 2.0f, 0.05f);
    InputDriver::TapAtWorld({4.9f, 0.0f, 0.0f});
    Frames(1);
    // The tap at x = 4.9 is pulled back to the limit of 4.5. The value is compared as an exact
    // limit, not as a point near the tap.
    EXPECT_FLOAT_EQ(flag.GetTransform().Position().x, 4.5f);

    // In another window shape the UI camera keeps framing what the main camera frames.
    Engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_FLOAT_EQ(ui->OrthographicSize(), main->OrthographicSize());
    EXPECT_EQ(ui->GetTransform().Position(), main->GetTransform().Position());
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(ToolkitBehavioursDemoTest, ATapOnTheDummyHitsItAndTheBarAndAHitTextShowIt) {
    Open();
    auto* sparring = Engine::FindObjectOfType<ToolkitDemoSparring>();
    ASSERT_NE(sparring, nullptr);
    sparring->hitInterval = 0.0f; // only the taps below hit
    KvHealth* health = sparring->health.Get();
    const auto* fill = Named(ToolkitBehavioursDemo::HealthFillName).GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);

    // Aims one unit above the dummy's origin, so that the tap meets its body and not the floor at
    // its foot.
    InputDriver::TapAtWorld(At(ToolkitBehavioursDemo::DummyName) + glm::vec3(0.0f, 1.0f, 0.0f));
    Frames(1);
    // One hit takes 25 of 100 points. The same hit must appear in three places: health at 75, the
    // bar at 75 / 100 = 0.75 and a single text reading -25.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 75.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    EXPECT_THAT(HitTexts(), ::testing::ElementsAre("-25"));
    EXPECT_EQ(TextOf("Gesture"), "Last gesture: tap on the dummy");
    Seconds(1.5);
    EXPECT_TRUE(HitTexts().empty()) << "the hit text removes itself";

    // Four taps more: the dummy drops to zero, says it is healed a moment later, and is full again.
    for (int i = 0; i < 4; ++i) {
        InputDriver::TapAtWorld(At(ToolkitBehavioursDemo::DummyName) + glm::vec3(0.0f, 1.0f, 0.0f));
        Frames(2);
    }
    // The taps take the health from 75 to 50, 25 and 0, and the fourth one finds it at zero
    // already, where it must stay. The eight frames they take are shorter than the heal delay, so
    // healing is still pending.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0.0f);
    EXPECT_TRUE(sparring->Healing());
    Seconds(sparring->healDelay + 0.1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    // Looks for the one text among others, since texts from the last taps may still be floating.
    EXPECT_THAT(HitTexts(), ::testing::Contains("Healed"));
}

TEST_F(ToolkitBehavioursDemoTest, TheBallFliesItsCurveTurnsSolidWhereItLandsAndFliesAgain) {
    Open();
    auto* flight = Engine::FindObjectOfType<ToolkitDemoFlight>();
    ASSERT_NE(flight, nullptr);
    GameObject& ball = Named(ToolkitBehavioursDemo::BallName);
    const auto* sphere = ball.GetComponent<Engine::SphereCollider>();
    const auto* body = ball.GetComponent<Engine::Rigidbody>();
    // Far enough into the flight for the ball to be high up, and before its landing.
    Seconds(1.5);
    EXPECT_TRUE(sphere->IsTrigger()) << "a trigger in flight";
    EXPECT_GT(ball.GetTransform().Position().y, 2.0f) << "high over the arena";
    // Steps until the first landing is counted and gives up after 300 frames. The collider and the
    // body are thus checked right at the landing, before the ball can be launched again.
    ASSERT_TRUE(runtime->StepUntil([&] { return flight->Landings() == 1; }, 300));
    EXPECT_FALSE(sphere->IsTrigger()) << "solid where it lands";
    EXPECT_FALSE(body->IsKinematic());
    // The ball is an ordinary body after landing, so it gets half a second to settle before its
    // resting place is measured.
    Seconds(0.5);
    const glm::vec3 landed = ball.GetTransform().Position();
    const glm::vec3 pad = At("Landing Pad");
    EXPECT_NEAR(landed.x, pad.x, 0.3f);
    EXPECT_NEAR(landed.z, pad.z, 0.3f);
    EXPECT_LT(landed.y, 1.0f) << "resting on the pad";
    // Half a second of the rest has already passed, so waiting the full rest time again ends about
    // 0.5 s into the next flight.
    Seconds(flight->restTime);
    EXPECT_TRUE(sphere->IsTrigger()) << "launched again";
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(ToolkitBehavioursDemoTest, TheFillerFillsAndUnfillsInTurn) {
    Open();
    const auto* fill = Named(ToolkitBehavioursDemo::FillerName).GetComponent<Engine::Image>();
    float highest = 0.0f;
    bool fellAfterFull = false, roseAfterEmpty = false;
    float previous = fill->FillAmount();
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        const float value = fill->FillAmount();
        highest = std::max(highest, value);
        // These two checks only pass in order: full, then falling, then rising again from empty.
        // The highest value never drops, so once the bar has been full the first condition stays
        // open for any later fall.
        if (highest >= 1.0f && value < previous)
            fellAfterFull = true;
        // The margin of 0.02 allows for a turn between two frames, where no sampled value is
        // exactly zero.
        if (fellAfterFull && previous <= 0.02f && value > previous)
            roseAfterEmpty = true;
        // Has to come last, as both checks compare this frame with the one before it.
        previous = value;
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_TRUE(fellAfterFull);
    EXPECT_TRUE(roseAfterEmpty);
}

// Where the scene puts a world point on the picture (x from the left, y from the top).
glm::ivec2 PixelOf(glm::vec3 world, int height) {
    const glm::vec3 s = Engine::Camera::Main()->WorldToScreenPoint(world);
    // Screen y grows upwards and picture rows grow downwards. At a height of 960, a screen y of
    // 100 lands in row 959 - 100 = 859.
    return {static_cast<int>(s.x), height - 1 - static_cast<int>(s.y)};
}

// The scene runs twice, once in the executable that writes the picture and once here for the same
// number of frames at the same size. Positions come from the second run and pixels from the first,
// so both must reach the same moment or the spots would miss moving things such as the ball.
TEST_F(ToolkitBehavioursDemoTest, TheScreenshotShowsEveryBehaviour) {
    if (!DesktopTest::OnPath("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (apt-get install xvfb xauth); the screenshot test needs it";
    // At this frame the crates stand, the ball is in flight, a hit text floats over the dummy
    // before it starts to fade, and both bars are part full.
    constexpr int kWidth = 540, kHeight = 960, kFrames = 165;
    // Picture and data directory both lie in the scratch folder, so the executable neither reads
    // nor changes the data kept in its usual place.
    EngineTest::ScratchFolder folder;
    const std::filesystem::path shot = folder.Path() / "toolkit.png";
    const int status = DesktopTest::RunUnderXvfb(
        CABINORA_EXE,
        {"--screenshot", shot.string(), "--frames", std::to_string(kFrames), "--size",
         std::to_string(kWidth) + "x" + std::to_string(kHeight), "--scene",
         std::string(ToolkitBehavioursDemo::Name), "--data-dir", (folder.Path() / "data").string()});
    ASSERT_EQ(status, 0) << "cabinora --screenshot failed";
    const auto image = Desktop::PngFile::Read(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    // Set before the scene opens, so that cameras and interface are laid out for the picture's
    // size from the first frame.
    Engine::Screen::SetSize(kWidth, kHeight);
    Open();
    // Open has already run two frames, so 163 more bring the scene to frame 165, the one in the
    // picture.
    Frames(kFrames - 2);

    // Checks a small box reaching three pixels to each side of the projected point. It asks for a
    // share of 60 percent and not for every pixel, which leaves room for an edge or something else
    // crossing the box.
    auto expectSpot = [&](glm::vec3 world, Engine::Color color, const std::string& what) {
        const glm::ivec2 p = PixelOf(world, kHeight);
        const DesktopTest::HueCount count =
            DesktopTest::CountHue(*image, p.x - 3, p.y - 3, p.x + 3, p.y + 3, color.r, color.g, color.b);
        EXPECT_GE(count.Share(), 0.6f) << what << " at " << p.x << "," << p.y << ": only " << count.matching
                                       << " of " << count.total << " pixels in its colour";
    };
    const auto* run = Engine::FindObjectOfType<ToolkitDemoSpawnRun>();
    ASSERT_NE(run->CrateSpawner(), nullptr);
    expectSpot(At(ToolkitBehavioursDemo::RootSpawnerName) + glm::vec3(0, 0.5f, 0), {0.56f, 0.30f, 0.80f},
               "root spawner");
    // The offsets added to positions here and below lift the point from the object's origin up
    // into its visible body.
    expectSpot(run->CrateSpawner()->GetTransform().Position() + glm::vec3(0, 1.0f, 0), {0.20f, 0.42f, 0.92f},
               "crate spawner");
    for (const auto& crate : run->Crates()) {
        ASSERT_NE(crate.Get(), nullptr) << "every spawn point is filled by now";
        expectSpot(crate->GetTransform().Position() + glm::vec3(0, 0.6f, 0), {0.96f, 0.62f, 0.10f},
                   crate->Name());
    }
    const auto* nearest = Engine::FindObjectOfType<ToolkitDemoNearest>();
    ASSERT_NE(nearest->Nearest(), nullptr);
    expectSpot(At(ToolkitBehavioursDemo::MarkerName), {0.20f, 0.85f, 0.30f}, "search marker");
    expectSpot(At(ToolkitBehavioursDemo::RoverName), {0.90f, 0.20f, 0.22f}, "rover");
    // Flying is the ball's colour while in the air, so this spot also depends on the frame count:
    // a ball at rest would be looked for in the wrong colour.
    expectSpot(At(ToolkitBehavioursDemo::BallName), ToolkitDemoFlight::Flying, "flying ball");
    expectSpot(At(ToolkitBehavioursDemo::DummyName) + glm::vec3(0, 0.8f, 0), {0.16f, 0.70f, 0.78f}, "dummy");

    // Each bar shows its fill: its colour inside the filled part, the dark back beyond it.
    auto expectBar = [&](std::string_view name, Engine::Color color) {
        const GameObject& bar = Named(name);
        const float amount = bar.GetComponent<Engine::Image>()->FillAmount();
        // Both parts of the bar need some width, or the sample points below would sit too close to
        // the border between them.
        ASSERT_GT(amount, 0.15f) << name;
        ASSERT_LT(amount, 0.85f) << name;
        const Engine::UiRect r = bar.GetComponent<Engine::RectTransform>()->ScreenRect();
        // Turns the rectangle's centre into a picture row, with the same flip as in PixelOf.
        const int y = kHeight - 1 - static_cast<int>(r.Center().y);
        // Both points are middles, one of the filled part and one of the rest. For a bar starting
        // at 100, 200 wide and half full, the filled point is 100 + 200 * 0.25 = 150 and the empty
        // one 100 + 200 * 0.75 = 250. This relies on the bar filling from the left.
        const int filled = static_cast<int>(r.x + r.width * amount * 0.5f);
        const int empty = static_cast<int>(r.x + r.width * (amount + 1.0f) * 0.5f);
        EXPECT_GE(
            DesktopTest::CountHue(*image, filled - 2, y - 2, filled + 2, y + 2, color.r, color.g, color.b)
                .Share(),
            0.8f)
            << name << " filled part at " << filled << "," << y;
        const std::uint8_t* px = image->At(empty, y);
        // The three channels together must stay under 180, an average below 60 each, so either
        // bright fill colour would fail here.
        EXPECT_LT(px[0] + px[1] + px[2], 3 * 60)
            << name << " should be dark past its fill at " << empty << "," << y;
    };
    expectBar(ToolkitBehavioursDemo::HealthFillName, {0.92f, 0.20f, 0.20f});
    expectBar(ToolkitBehavioursDemo::FillerName, {0.15f, 0.80f, 0.95f});

    // A hit text floats somewhere over the dummy: its sideways drift is random, so look around it.
    ASSERT_FALSE(HitTexts().empty()) << "a hit text is up at this frame";
    const glm::ivec2 dummy = PixelOf(At(ToolkitBehavioursDemo::DummyName) + glm::vec3(0, 1.2f, 0), kHeight);
    // The box reaches 140 pixels to each side, 160 up and 40 down from a point 1.2 units above the
    // dummy's origin, as smaller y is higher in the picture.
    const DesktopTest::HueCount pink = DesktopTest::CountHue(*image, dummy.x - 140, dummy.y - 160,
                                                             dummy.x + 140, dummy.y + 40, 1.0f, 0.22f, 0.62f);
    // Counts pixels and does not ask for a share, since thin letters cover only a small part of so
    // large a box.
    EXPECT_GE(pink.matching, 20) << "no hit text over the dummy at " << dummy.x << "," << dummy.y;
}

} // namespace
