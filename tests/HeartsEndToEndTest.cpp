// Hearts end to end, on the booted game with the real level flow and clock: the level clock runs out,
// the second chance is declined and the level fails; leaving costs a heart after the give-up
// confirmation; a retry costs one and restarts the level without the Play button; and with no heart left
// Retry opens the refill panel instead, at no cost. The wall clock stands still, so the refill timer
// never ends on the way.
#include "Interactive Components/Scripts/GameplayController.h"
#include "Interactive Components/Scripts/GameplayControllerEvent.h"
#include "Interactive Components/Scripts/LivesController.h"
#include "Interactive Components/Scripts/UIController.h"
#include "Interactive Components/Scripts/UILauncher.h"
#include "Scenes/BootScene.h"
#include "Scenes/GameplayScene.h"
#include "Scenes/HeartsAndBoostersInterface.h"
#include "Scenes/MainMenuScene.h"
#include "Scripts/CabinoraGameConstants.h"
#include "Scripts/GridPassengerEvent.h"
#include "Scripts/PlayButton.h"
#include "Scripts/StatesHandler.h"
#include "Tools/Camera Tools/Click And Hold/KvClickToHold.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/util/ManualWallClock.h"
#include "services/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using InteractiveComponents::GameplayController;
using InteractiveComponents::LivesController;
using InteractiveComponents::UIController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::UiDriver;

namespace {

class HeartsEndToEndTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wall = std::make_unique<Engine::ManualWallClock>(Engine::DateTime::FromParts(2026, 4, 1, 18, 0, 0));
        StatesHandler::SetUiState(UIStates::MainMenu);
        StatesHandler::SetLastUiState(UIStates::MainMenu);
        StatesHandler::SetSceneState(SceneStates::UI);
        StatesHandler::SetLevelState(LevelStates::Load);
        KvClickToHold::SetIsEnabled(false);
        GameplayController::startGameTime = false;
        GameplayController::startFreezeTime = false;
        BootScene::Register();
        MainMenuScene::Register();
        GameplayScene::Register();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        wall.reset();
    }

    void Boot() {
        Engine::SceneManager::LoadScene(BootScene::Name);
        for (int frame = 0; frame < 400 && !Engine::SceneManager::GetSceneByName(MainMenuScene::Name);
             ++frame)
            Frames(1);
        ASSERT_NE(Engine::SceneManager::GetSceneByName(MainMenuScene::Name), nullptr);
        ui = Engine::FindObjectOfType<UIController>();
        clock = Engine::FindObjectOfType<GameplayController>();
        ASSERT_TRUE(ui && clock);
        lives = Engine::FindObjectOfType<LivesController>();
        if (!lives)
            BuildHeartsInterface();
        ASSERT_NE(lives, nullptr);
        Seconds(0.6);
    }

    // The menu scene builder does not place the hearts' interface yet: build it into the booted menu.
    void BuildHeartsInterface() {
        auto* launcher = Engine::FindObjectOfType<InteractiveComponents::UILauncher>();
        ASSERT_TRUE(launcher && launcher->heartsTxt);
        Engine::Text* hearts = launcher->heartsTxt.Get();
        HeartsAndBoostersSlots slots;
        slots.menuTopBar = &hearts->GetTransform().Parent()->GetGameObject();
        slots.menuHeartsLabel = hearts;
        slots.menuRefillPanel = ui->refillHeart.Get();
        slots.gameplayRefillPanel = clock->refillHeartPanel.Get();
        slots.gameplayRoot = ui->gamePlay.Get();
        slots.clock = clock;
        for (Engine::Transform* child : ui->gamePlay.Get()->GetTransform().Children())
            if (child->GetGameObject().Name() == "BoosterBar")
                slots.boosterBar = &child->GetGameObject();
        lives = BuildHeartsAndBoostersInterface(slots).lives;
    }

    static Engine::Button* ButtonNamed(Engine::GameObject& under, const std::string& name) {
        for (Engine::Button* button : under.GetComponentsInChildren<Engine::Button>(true))
            if (button->GetGameObject().Name() == name)
                return button;
        return nullptr;
    }

    // Presses a control of a panel once its dialogue has popped in.
    void Press(Engine::GameObject& panel, const std::string& name) {
        Seconds(0.5);
        Engine::Button* button = ButtonNamed(panel, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(UiDriver::Click(*button)) << name;
    }

    bool ClickPlay() {
        const PlayButton* play = Engine::FindObjectOfType<PlayButton>();
        return play && UiDriver::Click(*play->GetGameObject().GetComponent<Engine::Button>());
    }

    // The level has just started. Level 2's passengers would find their seats by themselves; the player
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
        Press(*clock->timeOutPanel.Get(), "NoThanksButton");
        Seconds(0.6);
        ASSERT_TRUE(clock->levelFailPanel.Get()->ActiveSelf());
        EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelFailed);
        EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
        EXPECT_EQ(clock->levelFailedTxt.Get()->GetText(), "-1");
    }

    [[nodiscard]] static std::string ErrorLines() {
        std::string lines;
        for (const Engine::LogEntry& entry : Engine::Log::Captured())
            if (entry.level == Engine::LogLevel::Error)
                lines += entry.text + "\n";
        return lines;
    }

    static int Hearts() { return Prefs::GetInt(Keys::Hearts, -1); }
    static std::size_t PendingNotifications() {
        return Services::Notifications::NotificationService::Current().Pending().size();
    }

    std::unique_ptr<Engine::ManualWallClock> wall;
    UIController* ui = nullptr;
    GameplayController* clock = nullptr;
    LivesController* lives = nullptr;
};

TEST_F(HeartsEndToEndTest, FailLeaveRetryAndRunOutOfHearts) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 2);
    Prefs::SetInt(Keys::Coins, 0);
    Prefs::SetInt(Keys::Hearts, 2);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Boot();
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
