// The toolkit level demo scene played with the pointer through its controls: the load behind the fade,
// the home screen with the level read-out, Play, an ending by the Win, Lose or Draw button, the result
// panel scaling in 2 s later, and its Next, Restart or Home scaling it out and reloading the scene
// through the toolkit's "Loading" scene and its bar, back to play or to the home screen; the win badge and
// sound of a completed level, and Menu leaving a running level for the home screen at once.
#include "demos/DemoScenes.h"
#include "demos/toolkit_level/ToolkitLevelFlowScene.h"
#include "tests/NamedObjects.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/loading/KvLoading.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvLevelInfo.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/tests/LevelManagerStatics.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Testing::UiDriver;

class ToolkitLevelFlowTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetLevelManagerStatics();
        DemoScenes::RegisterAll();
    }
    void TearDown() override {
        ResetLevelManagerStatics();
        EngineFixture::TearDown();
    }

    static std::string Active() { return Engine::SceneManager::GetActiveScene()->Name(); }
    static KvLevelManager* Level() { return Engine::FindObjectOfType<KvLevelManager>(); }
    static bool MenuShown() { return Engine::FindObjectOfType<KvMainMenu>() != nullptr; }
    static KvFadePanel* Fade() { return Engine::FindObjectOfType<KvFadePanel>(true); }
    // The home screen's level read-out, shown or not.
    static std::string LevelText() {
        auto* info = Engine::FindObjectOfType<KvLevelInfo>(true);
        return info && info->levelTxt ? info->levelTxt->GetText() : std::string();
    }

    // Clicks the live button with this object name where the pointer would.
    static bool Click(const std::string& name) {
        for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>())
            if (button->GetGameObject().Name() == name)
                return UiDriver::Click(*button);
        return false;
    }
    static Engine::GameObject* Panel(const std::string& name) { return Engine::FindGameObject(name); }
    static bool Shown(const std::string& name) {
        Engine::GameObject* panel = Panel(name);
        return panel && panel->ActiveInHierarchy();
    }

    // Opens the demo scene and waits through the load behind the fade.
    void Open() {
        Engine::SceneManager::LoadScene(ToolkitLevelFlowScene::Name);
        Frames(2);
        ASSERT_EQ(Active(), ToolkitLevelFlowScene::Name);
        ASSERT_NE(Level(), nullptr);
        EXPECT_EQ(Level()->LevelState(), KvLevelState::Start);
        EXPECT_TRUE(Fade()->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Fade()->image->Color().a, 1.0f) << "an opaque fade at once";
        Seconds(2.6);
    }

    // From a result panel's button: the scale-out, "Loading" with its bar, then the level scene again.
    void ReloadThrough(const std::string& panel, const std::string& button) {
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_TRUE(Shown(panel)) << "the panel scales out first";
        Seconds(0.55);
        EXPECT_FALSE(Shown(panel));
        Frames(1);
        ASSERT_EQ(Active(), "Loading");
        auto* bar = Engine::FindObjectOfType<KvLoading>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->slider);
        for (int frame = 0; frame < 600 && Active() == "Loading"; ++frame) {
            Frames(1);
            if (Active() == "Loading") {
                EXPECT_LT(bar->slider->Value(), 1.0f + 1e-6f);
            }
        }
        ASSERT_EQ(Active(), ToolkitLevelFlowScene::Name);
        Frames(1);
        Seconds(2.6);
    }
};

TEST_F(ToolkitLevelFlowTest, HomePlayEndAndBackThroughLoading) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(Fade()->GetGameObject().ActiveSelf()) << "faded out";
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(LevelText(), "Level-1");
    EXPECT_FALSE(Click("WinButton")) << "the home screen covers the level";

    ASSERT_TRUE(Click("PlayButton"));
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Progress);
    EXPECT_EQ(Engine::FindGameObject("Reward")->GetComponent<Engine::Text>()->GetText(),
              "A win pays 10 points");

    // Win: 2 s later the panel pops in and the toolkit pays.
    ASSERT_TRUE(Click("WinButton"));
    EXPECT_EQ(Level()->LevelState(), KvLevelState::End);
    Seconds(1.9);
    EXPECT_FALSE(Shown("LevelCompletePanel"));
    Seconds(0.15);
    ASSERT_TRUE(Shown("LevelCompletePanel"));
    Engine::GameObject* box = Engine::FindGameObject("Dialogue");
    ASSERT_NE(box, nullptr);
    EXPECT_LT(box->GetTransform().LocalScale().x, 1.0f) << "scaling in";
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    EXPECT_EQ(KvGameManager::Points(), 10);
    Seconds(0.6);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 1.0f, 1e-4f);

    // Next: the level number moves on, and after the reload play starts by itself.
    ASSERT_NO_FATAL_FAILURE(ReloadThrough("LevelCompletePanel", "NextButton"));
    EXPECT_EQ(LevelText(), "Level-2");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Progress);

    // Lose, then Restart: the same level again, straight into play.
    ASSERT_TRUE(Click("LoseButton"));
    Seconds(2.6);
    ASSERT_TRUE(Shown("LevelFailedPanel"));
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 2);
    ASSERT_NO_FATAL_FAILURE(ReloadThrough("LevelFailedPanel", "RestartButton"));
    EXPECT_EQ(LevelText(), "Level-2");
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Progress);

    // Draw, then Home: back to the home screen.
    ASSERT_TRUE(Click("DrawButton"));
    Seconds(2.6);
    ASSERT_TRUE(Shown("LevelDrawPanel"));
    ASSERT_NO_FATAL_FAILURE(ReloadThrough("LevelDrawPanel", "HomeButton"));
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Load);
    EXPECT_FALSE(KvLevelManager::ForceHomeScreen()) << "one-shot";
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(ToolkitLevelFlowTest, ASecondNextDuringTheScaleOutAdvancesOnce) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Click("PlayButton"));
    ASSERT_TRUE(Click("WinButton"));
    Seconds(2.6);
    ASSERT_TRUE(Click("NextButton"));
    Seconds(0.1);
    Click("NextButton"); // the box is shrinking; the pointer may still reach the button
    Seconds(0.2);
    Click("NextButton");
    for (int frame = 0; frame < 120 && Active() != "Loading"; ++frame)
        Frames(1);
    ASSERT_EQ(Active(), "Loading");
    for (int frame = 0; frame < 900 && Active() == "Loading"; ++frame)
        Frames(1);
    Seconds(3.0);
    EXPECT_EQ(KvGameManager::LevelNumber(), 2);
    EXPECT_EQ(LevelText(), "Level-2");
}

TEST_F(ToolkitLevelFlowTest, AWinDropsTheBadgeInAndMenuLeavesTheNextLevelForHome) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Click("PlayButton"));
    Engine::GameObject* badge = &E2e::FindNamed("WinBadge");
    EXPECT_FALSE(badge->ActiveInHierarchy()) << "no badge before the win";
    const glm::vec3 rest = badge->GetTransform().LocalPosition();
    const auto* sound = Panel("WinSound")->GetComponent<Engine::AudioSource>();
    EXPECT_FALSE(sound->IsPlaying());

    // At once on the win, well before the panel: the badge starts above the screen and drops to rest.
    ASSERT_TRUE(Click("WinButton"));
    ASSERT_TRUE(badge->ActiveInHierarchy());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(
        glm::distance(badge->GetTransform().Position(), Panel("WinBadgeFrom")->GetTransform().Position()),
        0.0f, 0.01f);
    Frames(1);
    const float falling = badge->GetTransform().LocalPosition().y;
    EXPECT_GT(falling, rest.y + 100.0f) << "still on its way down";
    Seconds(0.7);
    EXPECT_NEAR(badge->GetTransform().LocalPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(badge->GetTransform().LocalPosition().y, rest.y, 0.01f);
    Seconds(1.5);
    ASSERT_TRUE(Shown("LevelCompletePanel"));

    // The next level starts straight into play; Menu leaves it for the home screen without "Loading".
    ASSERT_NO_FATAL_FAILURE(ReloadThrough("LevelCompletePanel", "NextButton"));
    EXPECT_FALSE(E2e::FindNamed("WinBadge").ActiveInHierarchy()) << "a new level has no badge up";
    ASSERT_EQ(Level()->LevelState(), KvLevelState::Progress);
    ASSERT_TRUE(Click("MenuButton"));
    Frames(1);
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Start) << "the scene loaded again";
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(Active(), ToolkitLevelFlowScene::Name) << "frame " << frame;
        Frames(1);
    }
    Seconds(2.6);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Load);
    EXPECT_EQ(LevelText(), "Level-2");
    EXPECT_FALSE(KvLevelManager::ForceHomeScreen()) << "one-shot";
    ASSERT_TRUE(Click("PlayButton"));
    EXPECT_EQ(Level()->LevelState(), KvLevelState::Progress);
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
