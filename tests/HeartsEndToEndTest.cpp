// Hearts end to end, on the booted game with the real level flow and clock: the level clock runs out,
// the second chance is declined and the level fails; leaving costs a heart after the give-up
// confirmation; a retry costs one and restarts the level without the Play button; and with no heart left
// Retry opens the refill panel instead, at no cost. The wall clock stands still, so the refill timer
// never ends on the way.
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/interactive_components/scripts/LivesController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/HeartsAndBoostersInterface.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/ManualWallClock.h"
#include "services/notifications/NotificationService.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using InteractiveComponents::GameplayController;
using InteractiveComponents::LivesController;
using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::UiDriver;

namespace {

class HeartsEndToEndTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        wall = std::make_unique<Engine::ManualWallClock>(Engine::DateTime::FromParts(2026, 4, 1, 18, 0, 0));
    }

    void TearDown() override {
        BootedGame::TearDown();
        wall.reset();
    }

    void BootWithHearts() {
        Boot();
        lives = Engine::FindObjectOfType<LivesController>();
        ASSERT_NE(lives, nullptr);
    }

    // The level has just started. Level 2's passengers wait for one drag; the player
    // holds them up (as holding a seat block does: the same record pauses every search) and the clock,
    // started as a moved block starts it, runs out. The second chance is declined and the level fails.
    void FailOnTheClock() {
        ASSERT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
        GridPassengerEvent::PauseSearching(true);
        GameplayControllerEvent::StartTime();
        for (int frame = 0; frame < 70 * 60 && !clock->timeOutPanel.Get()->ActiveSelf(); ++frame)
            Frames(1);
        ASSERT_TRUE(clock->timeOutPanel.Get()->ActiveSelf());
        EXPECT_EQ(StatesHandler::UiState(), UIStates::TimeOut);
        // Short of the 1,200 coins, the coin offer shows as unavailable and takes no press.
        Engine::Button* buy = ButtonNamed(*clock->timeOutPanel.Get(), "BuyTimeButton");
        ASSERT_NE(buy, nullptr);
        Seconds(0.5);
        EXPECT_FALSE(buy->IsInteractable());
        EXPECT_EQ(UiDriver::Click(UiDriver::CenterOf(*buy)), nullptr);
        Press(*clock->timeOutPanel.Get(), "NoThanksButton");
        Seconds(0.6);
        ASSERT_TRUE(clock->levelFailPanel.Get()->ActiveSelf());
        EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelFailed);
        EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
        EXPECT_EQ(clock->levelFailedTxt.Get()->GetText(), "-1");
        // The heart a retry costs reads on the Retry button, drawn over it.
        Engine::Button* retry = ButtonNamed(*clock->levelFailPanel.Get(), "RetryButton");
        ASSERT_NE(retry, nullptr);
        const Engine::Text* cost = clock->levelFailedTxt.Get();
        const Engine::UiRect on = retry->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(on.Contains(cost->GetRectTransform()->ScreenRect().Center()));
        const auto order = Engine::Runtime::Current().Get<Engine::UiSystem>().DrawOrder();
        const auto at = [&order](const Engine::Graphic* g) {
            return std::find(order.begin(), order.end(), g);
        };
        EXPECT_GT(at(cost), at(retry->GetGameObject().GetComponent<Engine::Image>()));
    }

    static int Hearts() { return Prefs::GetInt(Keys::Hearts, -1); }
    static std::size_t PendingNotifications() {
        return Services::Notifications::NotificationService::Current().Pending().size();
    }

    std::unique_ptr<Engine::ManualWallClock> wall;
    LivesController* lives = nullptr;
};

TEST_F(HeartsEndToEndTest, FailLeaveRetryAndRunOutOfHearts) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 2);
    Prefs::SetInt(Keys::Coins, 0);
    Prefs::SetInt(Keys::Hearts, 2);
    Prefs::SetInt(Keys::MaxHearts, 5);
    BootWithHearts();
    EXPECT_EQ(lives->livesTxt.Get()->GetText(), "2");
    EXPECT_EQ(lives->refillTimerTxt.Get()->GetText(), "30:00");
    const std::string refillEnd = Prefs::GetString(Keys::RefillTimer);
    ASSERT_FALSE(refillEnd.empty());

    // First failure, then leave: the confirmation, then one heart and the menu.
    ASSERT_TRUE(ClickPlay());
    ASSERT_NO_FATAL_FAILURE(FailOnTheClock());
    Press(*clock->levelFailPanel.Get(), "LeaveButton");
    ASSERT_TRUE(lives->giveUpLifePanel.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::GiveUpLife);
    EXPECT_EQ(Hearts(), 2) << "nothing is taken before the confirmation";
    Press(*lives->giveUpLifePanel.Get(), "GiveUpButton");
    EXPECT_EQ(Hearts(), 1);
    EXPECT_FALSE(lives->giveUpLifePanel.Get()->ActiveSelf());
    EXPECT_TRUE(ui->mainMenu.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
    EXPECT_EQ(Prefs::GetString(Keys::RefillTimer), refillEnd) << "a running timer keeps its end";
    EXPECT_EQ(PendingNotifications(), 1u) << "the hearts-filled notification";

    // Second failure, then retry: one heart, and the reloaded level starts without Play.
    Frames(5);
    ASSERT_EQ(StatesHandler::LevelState(), LevelStates::Start);
    ASSERT_TRUE(ClickPlay());
    ASSERT_NO_FATAL_FAILURE(FailOnTheClock());
    Press(*clock->levelFailPanel.Get(), "RetryButton");
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    for (int frame = 0; frame < 30 && StatesHandler::LevelState() != LevelStates::Progress; ++frame)
        Frames(1);
    ASSERT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    EXPECT_FALSE(clock->levelFailPanel.Get()->ActiveSelf());
    EXPECT_EQ(PendingNotifications(), 2u);

    // Third failure with no heart left: Retry opens the refill panel and costs nothing.
    ASSERT_NO_FATAL_FAILURE(FailOnTheClock());
    Press(*clock->levelFailPanel.Get(), "RetryButton");
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(lives->refillLivesGameplayPanel.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::HeartRefill);
    EXPECT_EQ(lives->heartsToRefillGameplayTxt.Get()->GetText(), "0");
    Frames(5);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End) << "no reload";

    // Closing it goes back to the failed level's panel.
    Press(*lives->refillLivesGameplayPanel.Get(), "CloseButton");
    Seconds(0.6);
    EXPECT_FALSE(lives->refillLivesGameplayPanel.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelFailed);
    EXPECT_EQ(ErrorLines(), "") << "no error on the way";
}

} // namespace
