// The boot: the loading scene holds both loads until its bar has run for loadingTime, then the menu
// replaces it and the gameplay scene comes in beside it; the first launch writes its defaults, the
// loading overlay lifts 0.5 s (real time) after the menu starts, and the first levels open straight
// into the gameplay interface, behind the hearts gate.
#include "game/tests/ShellTestObjects.h"

#include "game/interactive_components/scripts/DefaultPlayerData.h"
#include "game/interactive_components/scripts/Loading.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/Find.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

using InteractiveComponents::Loading;
using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::SceneManager;

namespace {

class BootSceneTest : public ShellTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        BootScene::Register();
        MainMenuScene::Register();
        SceneManager::LoadScene(BootScene::Name);
        Frames(1); // the boot scene is built at the end of this frame
    }

    [[nodiscard]] static bool Loaded(std::string_view name) {
        return SceneManager::GetSceneByName(name) != nullptr;
    }

    // Frames until the menu has come in; the loading bar starts counting in the frame after the build.
    int FramesUntilMenu(int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            Frames(1);
            if (Loaded(MainMenuScene::Name))
                return frames;
        }
        return -1;
    }
};

TEST_F(BootSceneTest, HoldsBothLoadsUntilTheBarHasRunThenReleasesThemTogether) {
    Frames(90); // 1.5 s of loading frames
    const Loading* loading = Engine::FindObjectOfType<Loading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_NEAR(loading->loadingBar.Get()->FillAmount(), 0.5f, 1e-3f) << "half of loadingTime 3";
    ASSERT_TRUE(loading->menuScene && loading->gameScene);
    EXPECT_FLOAT_EQ(loading->menuScene->Progress(), 0.9f) << "ready in the background, held";
    EXPECT_FALSE(loading->gameScene->IsDone());
    EXPECT_FALSE(Loaded(MainMenuScene::Name));
    EXPECT_FALSE(Loaded("GamePlay"));

    // 3 s of frame time is 180 loading frames (one more if the float sum falls just short).
    const int more = FramesUntilMenu(200);
    EXPECT_GE(90 + more, BootScene::LoadingTime * 60);
    EXPECT_LE(90 + more, BootScene::LoadingTime * 60 + 1);
    EXPECT_TRUE(Loaded("Gameplay")) << "both activate in the same frame";
    EXPECT_FALSE(Loaded(BootScene::Name)) << "the menu's single load replaced the loading scene";
    EXPECT_EQ(Engine::FindObjectOfType<Loading>(), nullptr);
    EXPECT_NE(StatesHandler::HasInstance() ? StatesHandler::Instance() : nullptr, nullptr)
        << "the run-long managers stay";
    EXPECT_TRUE(CabinoraGameController::HasInstance());
}

TEST_F(BootSceneTest, FirstLaunchWritesDefaultsAndTheOverlayLiftsHalfASecondLater) {
    ASSERT_GT(FramesUntilMenu(400), 0);
    const auto defaults =
        Engine::Assets::Load<InteractiveComponents::DefaultPlayerData>(MainMenuScene::DefaultPlayerDataAsset);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(Prefs::GetString(Keys::FirstLaunch), "true");
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), defaults->coins);
    EXPECT_EQ(Prefs::GetInt(Keys::Hearts), defaults->hearts);
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), defaults->currentLevel);

    UIController* ui = Engine::FindObjectOfType<UIController>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gamelevelTxt.Get()->GetText(), "LEVEL " + std::to_string(defaults->currentLevel));
    ASSERT_NE(ui->loading.Get(), nullptr);
    Seconds(0.45);
    EXPECT_TRUE(ui->loading.Get()->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(ui->loading.Get()->ActiveSelf());
}

// What the menu controller opens with, by the stored progress and hearts.
struct StartCase {
    const char* name;
    std::optional<int> storedLevel; // none: a fresh install (the default level)
    int hearts;
    bool unlimited;
    UIStates ui;
    bool gameplayShown;
    bool refillShown;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class BootStartTest : public BootSceneTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BootStartTest, OpensTheScreenTheProgressAsksFor) {
    const StartCase& c = GetParam();
    if (c.storedLevel) {
        // A launch after the first: the defaults are not written again.
        Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
        Prefs::SetInt(Keys::CurrentLevelNumber, *c.storedLevel);
        Prefs::SetInt(Keys::Hearts, c.hearts);
        Prefs::SetInt(Keys::MaxHearts, 5);
        if (c.unlimited)
            Prefs::SetString(Keys::InfinityTimer, "1/1/2099 12:00:00 AM");
    }
    ASSERT_GT(FramesUntilMenu(400), 0);
    Frames(1); // the menu's start step
    const UIController* ui = Engine::FindObjectOfType<UIController>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(StatesHandler::UiState(), c.ui);
    EXPECT_EQ(ui->gamePlay.Get()->ActiveSelf(), c.gameplayShown);
    EXPECT_EQ(ui->mainMenu.Get()->ActiveSelf(), !c.gameplayShown);
    EXPECT_EQ(ui->refillHeart.Get()->ActiveSelf(), c.refillShown);
    EXPECT_EQ(StatesHandler::SceneState(), c.gameplayShown ? SceneStates::Gameplay : SceneStates::UI);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BootStartTest,
    ::testing::Values(StartCase{"FreshInstall", std::nullopt, 0, false, UIStates::Gameplay, true, false},
                      StartCase{"Level0", 0, 5, false, UIStates::Gameplay, true, false},
                      StartCase{"Level1", 1, 5, false, UIStates::Gameplay, true, false},
                      StartCase{"Level2", 2, 5, false, UIStates::MainMenu, false, false},
                      StartCase{"Level1NoHearts", 1, 0, false, UIStates::HeartRefill, false, true},
                      StartCase{"Level1NoHeartsUnlimited", 1, 0, true, UIStates::Gameplay, true, false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
