// The level clock and the end of a level: the clock label, warning windows, pulse and freeze; the one
// second chance (bought with coins or declined) and the failure after it; a won level's progress and
// results; and three faults: a clock restarted over a won level, a double tap on Retry, and a retry that
// starts the level before the reloaded level has been set up.
#include "game/tests/ShellTestObjects.h"

#include "game/interactive_components/scripts/UIController.h"
#include "game/interactive_components/scripts/UILauncher.h"
#include "game/scenes/GameplayInterface.h"
#include "game/scripts/dressing/LevelCompleteConfettiEvent.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/testing/UiDriver.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using InteractiveComponents::GameplayController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::UiDriver;
using ShellTest::RecordSpy;

namespace {

// Drives a gameplay controller and its built interface through simulated seconds, taps and raised
// events, then reads the outcome from labels, panels, stored values and recorded sounds. A test
// gives the level its time, starts the clock, lets time pass and checks what an expiry, a
// purchase, a freeze or a win did. The clock's flags, its time left and the states are static, so
// they are read without an instance and outlive a single test. RetryTest adds a loaded scene and a
// failed level to the same set-up, so its tests begin where a retry is offered.
class GameplayControllerTest : public ShellTest::Fixture {
protected:
    // The recording audio backend goes in before the clock and the interface exist, so their
    // sounds are counted from the start. The states are entered last, once the controller and the
    // panels are there to follow them.
    void SetUp() override {
        Fixture::SetUp();
        audio = &runtime->Get<Engine::AudioSystem>().Install<Engine::RecordingAudioBackend>();
        MakeManagers();
        clock = Engine::GameObject::Create("GameplayController")->AddComponent<GameplayController>();
        ui = GameplayInterface::Build(*clock, 1);
        ui.root->SetActive(true);
        // Created inactive so that the launcher does not wake before its player data and both coin
        // labels are assigned; SetActive(true) below comes after that wiring.
        Engine::GameObject* labels = Engine::GameObject::Create("UILauncher", false);
        auto* launcher = labels->AddComponent<InteractiveComponents::UILauncher>();
        launcher->playerData = std::make_shared<InteractiveComponents::PlayerData>();
        launcher->menuCoinsTxt = Engine::GameObject::Create("MenuCoins")->AddComponent<Engine::Text>();
        launcher->gameCoinsTxt = ui.coinsLabel;
        labels->SetActive(true);
        // Five hearts allow a retry, and 1500 coins pay for one 1200-coin time purchase with 300
        // left over.
        Prefs::SetInt(Keys::Hearts, 5);
        Prefs::SetInt(Keys::Coins, 1500);
        Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    }

    // Set-up gives the level its time; the first block move starts the clock.
    void StartLevel(int seconds) {
        // Setting the time shows it without running it: SetTime(75) puts 01:15 on the label, and
        // nothing is counted until StartTime.
        GameplayControllerEvent::SetTime(seconds);
        GameplayControllerEvent::StartTime();
    }

    [[nodiscard]] std::string Label() const { return ui.clockLabel->GetText(); }
    [[nodiscard]] bool Warning() const { return clock->timeWarning.Get()->Enabled(); }
    // The count runs from the start of the test, so expected values add up: the third warning
    // window reads 3, not 1.
    [[nodiscard]] int WarningPlays() const { return audio->Count(Engine::AudioEventKind::Play, "Pop"); }
    [[nodiscard]] bool Pulsing() const { return clock->gameTimeAni.Get()->IsPlaying(); }

    // Lets a panel's pop-in finish so a click lands where a finger would.
    bool Click(Engine::Button* button) {
        Frames(30);
        // The result tells whether the click was accepted, so a test can also expect a refusal, as
        // with the buy button the player cannot afford.
        return UiDriver::Click(*button);
    }

    Engine::RecordingAudioBackend* audio = nullptr;
    GameplayController* clock = nullptr;
    GameplayInterface ui;
};

// One moment on a single running clock. The times are measured from its start and not from the row
// before, so rows must stand in rising order.
struct ClockRow {
    const char* name;
    double elapsed; // seconds since the clock started
    const char* label;
    bool warning;
    int warningPlays; // so far
};

// The label drops the fraction: 75 - 1.5 leaves 73.5 s and reads 01:13. The warnings at 30 s and
// 20 s are off again by the next row, while the one for the last ten seconds stays on, so its
// sound count holds at 3.
TEST_F(GameplayControllerTest, LabelAndWarningWindowsFollowTheTimeLeft) {
    StartLevel(75);
    EXPECT_EQ(Label(), "01:15") << "set-up shows the full time";
    const ClockRow rows[] = {
        {"a second gone", 1.5, "01:13", false, 0},
        {"59 s left once 16 s have passed", 15.5, "00:59", false, 0},
        {"entering the 30 s window", 44.25, "00:30", true, 1},
        {"past it", 45.5, "00:29", false, 1},
        {"the 20 s window", 54.5, "00:20", true, 2},
        {"past it", 55.5, "00:19", false, 2},
        {"the last ten seconds", 65.5, "00:09", true, 3},
        {"still on, not sounded again", 70.5, "00:04", true, 3},
        {"below one second", 74.5, "00:00", true, 3},
    };
    double at = 0.0;
    for (const ClockRow& row : rows) {
        // The clock advances by the difference between rows, for example 44.25 - 15.5 = 28.75 s.
        // Passing the row's own time would run it far ahead of the expected labels.
        Seconds(row.elapsed - at);
        at = row.elapsed;
        EXPECT_EQ(Label(), row.label) << row.name;
        EXPECT_EQ(Warning(), row.warning) << row.name;
        EXPECT_EQ(clock->timeClock.Get()->Sprite(), row.warning ? "clock_warning" : "clock_normal")
            << row.name;
        EXPECT_EQ(WarningPlays(), row.warningPlays) << row.name;
    }
}

// Five seconds pass without a StartTime, so the label must keep the full 30 s and the tick must
// stand at speed 0.
TEST_F(GameplayControllerTest, AnIdleClockDoesNotCount) {
    GameplayControllerEvent::SetTime(30);
    Seconds(5.0);
    EXPECT_EQ(Label(), "00:30");
    EXPECT_FALSE(GameplayController::startGameTime);
    EXPECT_FLOAT_EQ(clock->clockTick.Get()->Speed(), 0.0f);
}

TEST_F(GameplayControllerTest, PulseEveryTenCountedSecondsAndFrozenTimeDoesNotCount) {
    StartLevel(120);
    // 9.8 s lies just under the ten-second mark and 0.3 s more makes 10.1 s, so the pulse is
    // checked on both sides with room for frame steps.
    Seconds(9.8);
    EXPECT_FALSE(Pulsing());
    Seconds(0.3);
    EXPECT_TRUE(Pulsing()) << "10 s counted";

    clock->FreezeTime(7.0f);
    // Read at the moment of freezing and compared 6.9 s later, just inside the 7 s; the further
    // 0.2 s then carries the test past the thaw.
    const std::string frozenAt = Label();
    Seconds(6.9);
    EXPECT_EQ(Label(), frozenAt) << "the level time stands while frozen";
    EXPECT_TRUE(clock->freezeEffect.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(clock->clockTick.Get()->Speed(), 0.0f);
    EXPECT_EQ(audio->Count(Engine::AudioEventKind::Play, "Click"), 0);
    Seconds(0.2);
    EXPECT_FALSE(GameplayController::startFreezeTime);
    EXPECT_FALSE(clock->freezeEffect.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(clock->clockTick.Get()->Speed(), 1.0f);
    EXPECT_EQ(audio->Count(Engine::AudioEventKind::Play, "Click"), 1) << "the ice breaks";

    // 0.1 s counted before the freeze began; the next pulse needs 9.9 s more of counted time.
    Seconds(9.5);
    // Had the frozen 7 s been counted, the next pulse would have come about 3 s after the thaw and
    // not within the half second that follows here.
    EXPECT_FALSE(Pulsing());
    Seconds(0.5);
    EXPECT_TRUE(Pulsing());
}

// Expiry has two outcomes, chosen by whether this level has already made its offer: the first
// opens the panel and stops the clock, the second passes over the panel and ends the level.
TEST_F(GameplayControllerTest, FirstExpiryOffersTwentySecondsForCoinsAndTheNextFailsTheLevel) {
    RecordSpy<KvAnalyticsEvent> analytics;
    StartLevel(5);
    Seconds(5.2);
    EXPECT_TRUE(ui.timeOutPanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::TimeOut);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "the panel holds the level";
    EXPECT_FALSE(GameplayController::startGameTime);

    ASSERT_TRUE(Click(ui.buyTimeButton));
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 300);
    EXPECT_EQ(ui.coinsLabel->GetText(), "300") << "UpdateCoins refreshes the labels";
    EXPECT_FALSE(ui.timeOutPanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_TRUE(GameplayController::startGameTime);
    EXPECT_NEAR(GameplayController::gameTime, 20.0f, 0.1f) << "added to a value just below zero";
    ASSERT_EQ(analytics.Count(KvAnalyticsEvents::EconomyEvent), 1);
    // The record holds its payload through a base type, so the cast picks out the currency data
    // and gives null for another kind. back() works because the purchase is the latest event
    // recorded at this point.
    const auto* spend =
        dynamic_cast<const EconomyAnalyticsData*>(analytics.records.back().EconomyAnalyticsData.get());
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(spend->virtualCurrencyAmount, 1200);
    EXPECT_EQ(spend->virtualCurrencyName.Str(), "Coins");
    EXPECT_EQ(spend->virtualCurrencyType.Str(), "In Game Currency");
    EXPECT_EQ(spend->purchaseName.Str(), "Level Time Purchased");
    EXPECT_EQ(spend->purchaseLocation.Str(), "General");
    EXPECT_TRUE(spend->realCurrencyType.IsAbsent());

    // About 20 s less 10.5 s leaves 9.5 s, shown as 00:09. Ten more seconds make 20.5 s, past the
    // bought time, so the second expiry has come by then.
    Seconds(10.5);
    EXPECT_EQ(Label(), "00:09") << "running again";
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
    Seconds(10.0);
    EXPECT_FALSE(ui.timeOutPanel->ActiveSelf()) << "offered once per level";
    EXPECT_TRUE(ui.levelFailPanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelFailed);
    // The attempt number moves when the level fails, not when time runs out: it was still 1 after
    // the first expiry and the purchase.
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 2);
    EXPECT_EQ(clock->levelFailedTxt.Get()->GetText(), "-1") << "the heart a retry costs";
}

TEST_F(GameplayControllerTest, SecondChanceOffersThatDoNotPayLeaveThePanel) {
    RecordSpy<KvAdsEvent> ads;
    // One coin short of the 1200 price, the highest balance that must still be refused.
    Prefs::SetInt(Keys::Coins, 1199);
    StartLevel(3);
    Seconds(3.2);
    ASSERT_TRUE(ui.timeOutPanel->ActiveSelf());
    EXPECT_FALSE(ui.buyTimeButton->IsInteractable()) << "an offer the player cannot afford looks unavailable";
    EXPECT_FALSE(Click(ui.buyTimeButton));
    // A direct call bypasses the disabled button, so the balance check inside the offer is tested
    // by itself.
    clock->AddGameTime(); // and the offer itself still refuses
    EXPECT_TRUE(Click(ui.adTimeButton)) << "no ads front is listening, so no ad answers";
    EXPECT_EQ(ads.Count(KvAdEvents::ShowRewarded), 1);
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 1199);
    EXPECT_TRUE(ui.timeOutPanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);

    // Declining plays the dialogue out and fails the level 0.5 s (real time) later.
    ASSERT_TRUE(Click(ui.declineTimeButton));
    // 0.45 s falls just before the half-second delay and 0.55 s just after it. The delay needs
    // real time because the offer sets the time scale to 0, where a scaled wait would not end.
    Seconds(0.45);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    Seconds(0.1);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
    EXPECT_FALSE(ui.timeOutPanel->ActiveSelf());
    EXPECT_TRUE(ui.levelFailPanel->ActiveSelf());
}

// Fault: controls given back after a win (the settings closed during the 1.5 s before the results)
// must not start the clock, which would then run out over the won level.
TEST_F(GameplayControllerTest, NothingRestartsTheClockOfAWonLevel) {
    StartLevel(60);
    Seconds(2.0);
    LevelHandler::LevelComplete();
    EXPECT_FALSE(GameplayController::startGameTime);
    clock->EnableControls();
    GameplayControllerEvent::StartTime(); // a block moved after the last passenger left
    EXPECT_FALSE(GameplayController::startGameTime);
    const float left = GameplayController::gameTime;
    // About 58 s were left, so 70 s is long enough for a wrongly running clock to expire and open
    // the offer. It also outlasts the wait before the results.
    Seconds(70.0);
    EXPECT_FLOAT_EQ(GameplayController::gameTime, left);
    EXPECT_FALSE(ui.timeOutPanel->ActiveSelf());
    EXPECT_TRUE(ui.levelCompletePanel->ActiveSelf());

    // In a running level the same control resumes the clock it paused.
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Settings);
    // The states must be back at a level in progress before this call, since a won level refuses
    // to start its clock.
    StartLevel(60);
    clock->StopGameTime();
    clock->EnableControls();
    EXPECT_TRUE(GameplayController::startGameTime);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
}

TEST_F(GameplayControllerTest, AWonLevelAdvancesOnceAndShowsTheResultsAfterOneAndAHalfSeconds) {
    RecordSpy<LevelCompleteConfettiEvent> confetti;
    RecordSpy<KvAdsEvent> ads;
    RecordSpy<KvAnalyticsEvent> analytics;
    Prefs::SetInt(Keys::CurrentLevelNumber, 9);
    Prefs::SetInt(Keys::Coins, 100);
    StartLevel(60);
    Seconds(1.0);
    // A win acts in two stages: the level number, the confetti and the result texts change inside
    // this call, while the panel follows after 1.5 s.
    LevelHandler::LevelComplete();
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), 10);
    EXPECT_EQ(confetti.records.size(), 1u);
    EXPECT_EQ(clock->levelCompleteCoinsTxt.Get()->GetText(), "100") << "the balance before the reward";
    EXPECT_FALSE(ui.claimButton->GetGameObject().ActiveSelf()) << "no rewarded ad is available";
    // Without the claim button the dialogue takes this height and the continue button its wide
    // picture, so the three checks belong together.
    EXPECT_FLOAT_EQ(clock->levelCompleteDialogue.Get()->SizeDelta().y, 850.0f);
    EXPECT_EQ(ui.continueButton->GetGameObject().GetComponent<Engine::Image>()->Sprite(), "continue_wide");
    Seconds(1.45);
    EXPECT_FALSE(ui.levelCompletePanel->ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(ui.levelCompletePanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::LevelComplete);
    // A repeated completion must not count as another win, or the stored level would move on to 11
    // and skip one.
    GameplayControllerEvent::LevelComplete();
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), 10) << "ignored while the results show";

    // A plain continue pays 60 coins, 100 to 160, and disables its button, which keeps a second
    // tap from paying again.
    ASSERT_TRUE(Click(ui.continueButton));
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 160);
    EXPECT_FALSE(ui.continueButton->Interactable());
    EXPECT_EQ(ads.Count(KvAdEvents::ShowInterstitial), 1);
    const auto* reward =
        dynamic_cast<const EconomyAnalyticsData*>(analytics.records.back().EconomyAnalyticsData.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->virtualCurrencyAmount, 60);
    EXPECT_EQ(reward->purchaseName.Str(), "Level Complete Reward");

    // The doubled reward arrives after an ad: twice the coins and no interstitial.
    clock->ContinueGame2x();
    // Twice 60 is 120, paid on top of the earlier reward: 160 + 120 = 280.
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 280);
    EXPECT_EQ(ads.Count(KvAdEvents::ShowInterstitial), 1);
}

TEST_F(GameplayControllerTest, ARewardOnABalanceNearTheLimitSaturates) {
    constexpr int limit = std::numeric_limits<int32_t>::max();
    // With 100 coins of room, the doubled reward of 120 would run 20 past the int range. Signed
    // overflow is undefined in C++, so the sum has to stop at the limit.
    Prefs::SetInt(Keys::Coins, limit - 100);
    StartLevel(60);
    LevelHandler::LevelComplete();
    Seconds(1.6);
    clock->ContinueGame2x();
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), limit);
    // The label counts up only while it is below the stored balance, which is now the limit, so it
    // is set 5 below. A step of 10 would pass the limit and is held there.
    clock->levelCompleteCoinsTxt.Get()->SetText(std::to_string(limit - 5));
    clock->UpdateLevelCoins(10);
    EXPECT_EQ(clock->levelCompleteCoinsTxt.Get()->GetText(), std::to_string(limit));
}

// The label's text before a step of 10, the stored balance it is compared with, and the text
// expected afterwards.
struct LevelCoinsRow {
    const char* name;
    const char* shown;
    int stored;
    const char* after;
};

// The comparison comes before the addition, so 95 against a balance of 100 becomes 105 and
// overshoots, while at 100 the step does nothing. Text that is not a number is left as it stands.
TEST_F(GameplayControllerTest, UpdateLevelCoinsCountsUpOnlyBelowTheBalance) {
    const LevelCoinsRow rows[] = {
        {"below the balance", "95", 100, "105"},
        {"at the balance", "100", 100, "100"},
        {"not a number", "lots", 100, "lots"},
    };
    for (const LevelCoinsRow& row : rows) {
        clock->levelCompleteCoinsTxt.Get()->SetText(row.shown);
        Prefs::SetInt(Keys::Coins, row.stored);
        clock->UpdateLevelCoins(10);
        EXPECT_EQ(clock->levelCompleteCoinsTxt.Get()->GetText(), row.after) << row.name;
    }
}

// The retry's reload: the gameplay scene is loaded beside the interface, the level has failed.
class RetryTest : public GameplayControllerTest {
protected:
    // Fails the level by the short route: TimeOutPanel(false) ends it at once, without the half
    // second the decline button takes. The build count is static and is zeroed last, so builds
    // made during this set-up stay out of a test's count.
    void SetUp() override {
        GameplayControllerTest::SetUp();
        // Additive, because a load that replaced the open scene would take the clock and its
        // panels with it.
        Engine::SceneManager::LoadScene("GamePlay", Engine::LoadSceneMode::Additive);
        Frames(2);
        StartLevel(5);
        Seconds(5.2);
        clock->TimeOutPanel(false); // declined: the level fails
        ASSERT_TRUE(ui.levelFailPanel->ActiveSelf());
        ASSERT_EQ(StatesHandler::LevelState(), LevelStates::End);
        ShellTest::LevelSetUpStandIn::builds = 0;
    }

    // Counts since the record was last cleared. One action per retry shows that the reloaded level
    // was started, and started once.
    [[nodiscard]] int FrontActions() const {
        return queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction);
    }

    RecordSpy<PassengerQueueManagerEvent> queue;
};

// How the reloaded level behaves: the frames it lets pass before its set-up, and whether it then
// starts without the retry's help.
struct RetryRow {
    const char* name;
    int framesBeforeSetUp;
    bool startsItself;
};

// Fault: the level was started after a fixed two frame-times, which could come before the reloaded
// level's set-up and leave it at Start. It starts once the set-up is done, and only once.
TEST_F(RetryTest, StartsTheReloadedLevelOnceItsSetUpIsDone) {
    const RetryRow rows[] = {
        {"set-up in its start step", 0, false},
        {"set-up some frames later", 6, false},
        {"a first level that starts itself", 0, true},
    };
    for (const RetryRow& row : rows) {
        ShellTest::LevelSetUpStandIn::framesBeforeSetUp = row.framesBeforeSetUp;
        ShellTest::LevelSetUpStandIn::startsItself = row.startsItself;
        // The spy, the static set-up values and the level state carry over between rows, so each
        // row sets the values, empties the record and puts the level back at End.
        queue.records.clear();
        StatesHandlerEvent::SetLevelState(LevelStates::End);
        ASSERT_TRUE(Click(ui.retryButton)) << row.name;
        // Twenty frames cover the reload and the six-frame wait of the slowest row.
        Frames(20);
        EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress) << row.name;
        EXPECT_EQ(FrontActions(), 1) << row.name;
        EXPECT_FALSE(ui.levelFailPanel->ActiveSelf()) << row.name;
        EXPECT_FALSE(clock->RetryRunning()) << row.name;
        // The retry closed this panel, and the next row needs it open again to click its button.
        clock->LevelFailPanel(true);
    }
    // One build for each of the three rows, counted from the zero left by SetUp; a retry that
    // reloaded twice would raise it.
    EXPECT_EQ(ShellTest::LevelSetUpStandIn::builds, 3);
}

// Fault: a double tap paid twice and reloaded twice.
TEST_F(RetryTest, ASecondTapWhileTheRetryRunsIsIgnored) {
    RecordSpy<KvAnalyticsEvent> analytics;
    RecordSpy<KvAdsEvent> ads;
    // Three frames of waiting keep the retry running when the third tap arrives one frame after
    // the first two.
    ShellTest::LevelSetUpStandIn::framesBeforeSetUp = 3;
    clock->TryAgain();
    clock->TryAgain();
    Frames(1);
    ASSERT_TRUE(ui.levelFailPanel->ActiveSelf()) << "still there while the old scene goes";
    clock->TryAgain();
    Frames(20);
    EXPECT_EQ(analytics.Count(KvAnalyticsEvents::LevelRestart), 1);
    EXPECT_EQ(ads.Count(KvAdEvents::ShowInterstitial), 1);
    EXPECT_EQ(ShellTest::LevelSetUpStandIn::builds, 1);
    EXPECT_EQ(FrontActions(), 1);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
}

TEST_F(RetryTest, WithNoHeartLeftRetryCostsNothingAndReloadsNothing) {
    RecordSpy<KvAnalyticsEvent> analytics;
    // Replaces the five hearts from the set-up. The retry must then stop before its first effect,
    // and the ten frames give a wrongly started reload time to show itself.
    Prefs::SetInt(Keys::Hearts, 0);
    clock->TryAgain();
    Frames(10);
    EXPECT_EQ(analytics.Count(KvAnalyticsEvents::LevelRestart), 0);
    EXPECT_EQ(ShellTest::LevelSetUpStandIn::builds, 0);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
}

} // namespace
