// The toolkit widgets demo played through the pointer: tabs, points and the unlock button, the
// tutorial with its trigger volume, the global time buttons, the sound switches and the layout tools.
#include "demos/DemoScenes.h"
#include "demos/toolkit_widgets/ToolkitWidgetsScene.h"
#include "toolkit/shared/sound/KvSoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "tests/NamedObjects.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

using Engine::GameObject;
using Engine::Testing::UiDriver;
using Names = ToolkitWidgetsScene::Names;

namespace {

// Drives a freshly loaded widgets scene on the fixture's runtime and checks what a player would
// see: label texts, active flags, the time scale and the sounds that were played. A test names a
// control, the press goes through the UI driver at that control, one frame runs, and the result is
// read back from the scene by name. Since each press also costs a frame, waits that sit close to a
// deadline leave room for it. The recording audio backend has to be in place before the scene
// loads, so that its sounds go there too.
class ToolkitWidgetsEndToEndTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        audio = &runtime->Get<Engine::AudioSystem>().Install<Engine::RecordingAudioBackend>();
        DemoScenes::RegisterAll();
        Engine::SceneManager::LoadScene(std::string(ToolkitWidgetsScene::Name));
        // Lets the requested load take place and the new objects run before a test looks anything
        // up.
        Frames(2);
    }

    // Hidden pages and markers count too.
    static GameObject& Find(std::string_view name) { return E2e::FindNamed(name); }
    // Presses a button where a finger would; false when it did not act.
    bool Click(std::string_view name) {
        // An object without a button counts as a press that did not act, so a caller's ASSERT_TRUE
        // reports it instead of crashing here. The frame runs either way, letting the press take
        // effect before the next read.
        auto* button = Find(name).GetComponent<Engine::Button>();
        const bool acted = button && UiDriver::Click(*button);
        Frames(1);
        return acted;
    }
    static std::string TextOf(std::string_view name) {
        return Find(name).GetComponent<Engine::Text>()->GetText();
    }

    // Collects the open pages of both tab groups in one set, so comparing it with a single page
    // also proves that the other group shows nothing. ActiveSelf reads the page's own flag,
    // whatever its parents are.
    static std::set<std::string_view> ShownPages() {
        std::set<std::string_view> shown;
        for (std::string_view page : {Names::PageHats, Names::PageShoes, Names::PageCars, Names::PageBikes})
            if (Find(page).ActiveSelf())
                shown.insert(page);
        return shown;
    }
    // The tab needs a child called "Highlight"; the lookup is not checked for null.
    static bool Highlighted(std::string_view tab) {
        return Find(tab).GetTransform().Find("Highlight")->GetGameObject().ActiveSelf();
    }

    // Set in SetUp from the installed backend and not owned here; tests count play events through
    // it.
    Engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(ToolkitWidgetsEndToEndTest, EveryTabPressSwitchesBothGroupsAndMovesTheHighlight) {
    // The shop's default tab opens after 1 s, the garage's after 1.5 s; each press reaches both groups.
    Seconds(1.2);
    // 1.2 s lies between the two delays, so just the shop has opened its page. The next wait
    // brings the total to 1.7 s, past the garage's 1.5 s, and its page replaces the hats.
    EXPECT_EQ(ShownPages(), (std::set<std::string_view>{Names::PageHats}));
    Seconds(0.5);
    EXPECT_EQ(ShownPages(), (std::set<std::string_view>{Names::PageCars}));
    EXPECT_TRUE(Highlighted(Names::TabCars));

    ASSERT_TRUE(Click(Names::TabShoes));
    EXPECT_EQ(ShownPages(), (std::set<std::string_view>{Names::PageShoes}));
    EXPECT_TRUE(Highlighted(Names::TabShoes));
    EXPECT_FALSE(Highlighted(Names::TabCars));
    ASSERT_TRUE(Click(Names::TabBikes));
    EXPECT_EQ(ShownPages(), (std::set<std::string_view>{Names::PageBikes}));
}

TEST_F(ToolkitWidgetsEndToEndTest, TheHatUnlocksOnceThePointsCoverItsPrice) {
    EXPECT_EQ(TextOf(Names::PointsLabel), "Points: 0");
    EXPECT_EQ(Find(Names::UnlockHat)
                  .GetTransform()
                  .Find("Caption")
                  ->GetGameObject()
                  .GetComponent<Engine::Text>()
                  ->GetText(),
              "Unlock hat for 250");

    // The press itself acts, though 0 points cannot pay 250, so the status is what shows the
    // refusal.
    ASSERT_TRUE(Click(Names::UnlockHat));
    EXPECT_EQ(TextOf(Names::HatStatus), "Hat: locked");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(Names::AddPoints));
    // Three presses at 100 points each give 300, and the unlock then takes 250 and leaves 50.
    EXPECT_EQ(TextOf(Names::PointsLabel), "Points: 300");
    ASSERT_TRUE(Click(Names::UnlockHat));
    EXPECT_EQ(TextOf(Names::HatStatus), "Hat: unlocked!");
    EXPECT_EQ(TextOf(Names::PointsLabel), "Points: 50");
    EXPECT_FALSE(Click(Names::UnlockHat)) << "the shop retires the button";
}

TEST_F(ToolkitWidgetsEndToEndTest, TheTutorialStepsByButtonsAndByTheBallInTheVolume) {
    const auto hint = [] { return TextOf(Names::TutorialHint); };
    EXPECT_EQ(hint(), "Tutorial idle: press Start");
    ASSERT_TRUE(Click(Names::TutorialStart));
    EXPECT_EQ(hint(), "Step 1 of 3: press Next");
    ASSERT_TRUE(Click(Names::TutorialNext));
    EXPECT_EQ(hint(), "Step 2 of 3: roll the ball into the box");
    // Stepping back and forward again shows that step 2 can be re-entered before the ball finishes
    // it.
    ASSERT_TRUE(Click(Names::TutorialPrevious));
    EXPECT_EQ(hint(), "Step 1 of 3: press Next");
    ASSERT_TRUE(Click(Names::TutorialNext));

    ASSERT_TRUE(Click(Names::RollBall));
    Seconds(1.0);
    EXPECT_EQ(hint(), "Step 3 of 3: press Next to finish");
    // By now the ball has rolled out again. Had leaving counted as a step, the tutorial would have
    // finished and the hint would read idle.
    Seconds(1.0);
    EXPECT_EQ(hint(), "Step 3 of 3: press Next to finish") << "leaving the volume sends nothing";
    ASSERT_TRUE(Click(Names::TutorialNext));
    EXPECT_EQ(hint(), "Tutorial idle: press Start");
}

TEST_F(ToolkitWidgetsEndToEndTest, TheTimeButtonsSetTheScaleAndFastMotionReturnsByItself) {
    ASSERT_TRUE(Click(Names::SlowMotion));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.05f);
    // The physics step shrinks with the scale: 0.02 s times 0.05 is 0.001 s.
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.001f);
    ASSERT_TRUE(Click(Names::RealTime));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(Click(Names::FastMotion));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2.0f);
    // 4 s of scaled time at scale 2.
    Seconds(1.9);
    // 1.9 s at scale 2 is 3.8 s of scaled time, just short of the 4 s; the next 0.2 s brings it to
    // 4.2 s and the scale drops back to 1.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 2.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(ToolkitWidgetsEndToEndTest, TheSoundSwitchesGateTheMusicAndTheEffect) {
    KvSoundManager* sound = KvSoundManager::Instance();
    const auto playing = [sound] { return sound->bgMusic->IsPlaying(); };
    EXPECT_TRUE(playing());
    ASSERT_TRUE(Click(Names::MusicSwitch));
    EXPECT_FALSE(playing());
    ASSERT_TRUE(Click(Names::MasterSwitch));
    // Turns the music's own switch back on while master is off, so silence here can come from
    // master alone, and the music resumes once master returns.
    ASSERT_TRUE(Click(Names::MusicSwitch));
    EXPECT_FALSE(playing()) << "master is still off";
    ASSERT_TRUE(Click(Names::MasterSwitch));
    EXPECT_TRUE(playing());

    ASSERT_TRUE(Click(Names::PlayEffect));
    EXPECT_EQ(audio->Count(Engine::AudioEventKind::Play, "Pop"), 1);
    ASSERT_TRUE(Click(Names::EffectsSwitch));
    ASSERT_TRUE(Click(Names::PlayEffect));
    // The button still acts, but no new play event reaches the backend, so the count stays at 1.
    EXPECT_EQ(audio->Count(Engine::AudioEventKind::Play, "Pop"), 1);
    EXPECT_TRUE(playing()) << "the effects switch leaves the music alone";
}

TEST_F(ToolkitWidgetsEndToEndTest, TheRowLinesUpAndTheMarkerIsPlacedWhenShown) {
    EXPECT_TRUE(Engine::Log::Enabled());
    GameObject& row = Find(Names::SpacerRow);
    GameObject& marker = Find(Names::Marker);
    const Engine::Camera* camera = Engine::Camera::Main();
    // Works out the expected spot afresh on each call, from where the marked cube is now: 0.8
    // units above it, projected to the screen. Calls before and after the line-up therefore give
    // different targets if the cube moved.
    const auto markerPoint = [&] {
        const glm::vec3 cube = row.GetTransform().GetChild(ToolkitWidgetsScene::MarkedCube)->Position();
        return camera->WorldToScreenPoint(cube + glm::vec3(0.0f, 0.8f, 0.0f));
    };
    EXPECT_NEAR(glm::distance(marker.GetTransform().Position(), markerPoint()), 0.0f, 0.01f);
    EXPECT_EQ(TextOf(Names::MarkerStatus), "marker shown");

    const glm::vec3 before = marker.GetTransform().Position();
    ASSERT_TRUE(Click(Names::LineUp));
    // Cubes stand 2 units apart along x from the origin, so the one at index 3 would be at x = 6.
    for (int i = 0; i < row.GetTransform().ChildCount(); ++i)
        EXPECT_NEAR(
            glm::distance(row.GetTransform().GetChild(i)->Position(), glm::vec3(2.0f * i, 0.0f, 0.0f)), 0.0f,
            1e-4f)
            << i;
    EXPECT_EQ(marker.GetTransform().Position(), before) << "the marker does not follow its cube";

    ASSERT_TRUE(Click(Names::MarkerSwitch));
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_EQ(TextOf(Names::MarkerStatus), "marker hidden");
    ASSERT_TRUE(Click(Names::MarkerSwitch));
    EXPECT_EQ(TextOf(Names::MarkerStatus), "marker shown");
    // Hiding and showing places the marker again, this time over the cube's lined-up position.
    EXPECT_NEAR(glm::distance(marker.GetTransform().Position(), markerPoint()), 0.0f, 0.01f);
}

} // namespace
