// Rewarded ads end to end: the booted game's own ads front serves the shell's rewarded offers through
// the ads stand-in, and each offer grants its reward only when the ad ends with one. The ad pauses the
// game while it is on screen; its reward arrives on the frame after it closes.
#include "tests/BootedGame.h"

#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/interactive_components/scripts/LivesController.h"
#include "game/scripts/ads/CabinoraAds.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/passengers/GridPassengerEvent.h"

#include "engine/data/Prefs.h"
#include "services/ads/AdsService.h"

#include <gtest/gtest.h>

#include <string>

using InteractiveComponents::GameplayController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Services::Scenario::AdFormatScenario;

namespace {

constexpr double AdSeconds = 1.0;

class AdsEndToEndTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        rewarded().duration = AdSeconds;
        Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
        // Past the freeze booster's unlock level, so no unlock pop-up opens at Play.
        Prefs::SetInt(Keys::CurrentLevelNumber, 5);
        Prefs::SetInt(Keys::Coins, 0);
        Prefs::SetInt(Keys::Hearts, 3);
        Prefs::SetInt(Keys::MaxHearts, 5);
    }

    static AdFormatScenario& rewarded() {
        return Services::Ads::AdsService::Current().GetScenario().rewarded;
    }

    // Lets a rewarded ad run its course: on screen, closed, and the reward delivered a frame later.
    void WatchTheAd() {
        Seconds(AdSeconds + 0.25);
        Frames(2);
    }

    void StartLevel() {
        ASSERT_TRUE(ClickPlay());
        ASSERT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
        // The passengers wait, as when the player holds a block, so the level neither ends nor needs a move.
        GridPassengerEvent::PauseSearching(true);
        GameplayControllerEvent::StartTime();
    }
};

struct HeartRefillRow {
    const char* name;
    bool fill;
    Services::Scenario::ShowOutcome show;
    Services::Scenario::RewardOutcome reward;
    int heartsAfter;
};

class RewardedHeartRefill : public AdsEndToEndTest, public ::testing::WithParamInterface<HeartRefillRow> {};

TEST_P(RewardedHeartRefill, GrantsAHeartOnlyForAnEarnedReward) {
    const HeartRefillRow& row = GetParam();
    rewarded().fill = row.fill;
    rewarded().show = row.show;
    rewarded().reward = row.reward;
    Boot();
    ASSERT_NE(KvAds::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<CabinoraAds*>(KvAds::Instance()), nullptr)
        << "the game's own front serves the bus";
    EXPECT_EQ(KvAds::Instance()->IsRewardedAvailable(), row.fill);

    Engine::GameObject& menu = *ui->mainMenu.Get();
    Press(menu, "OpenRefillButton");
    Engine::GameObject& refill = *ui->refillHeart.Get();
    ASSERT_TRUE(refill.ActiveSelf());
    Engine::Button* watch = ButtonNamed(refill, "RefillWithAdButton");
    ASSERT_NE(watch, nullptr);
    Seconds(0.5);
    EXPECT_EQ(watch->GetGameObject().ActiveSelf(), row.fill) << "the ad offer shows only with an ad ready";
    if (watch->GetGameObject().ActiveSelf()) {
        ASSERT_TRUE(Engine::Testing::UiDriver::Click(*watch));
    }
    WatchTheAd();
    EXPECT_EQ(Prefs::GetInt(Keys::Hearts), row.heartsAfter);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the game resumed after the ad";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedHeartRefill,
    ::testing::Values(HeartRefillRow{"Earned", true, Services::Scenario::ShowOutcome::Open,
                                     Services::Scenario::RewardOutcome::Earned, 4},
                      HeartRefillRow{"ClosedWithoutReward", true, Services::Scenario::ShowOutcome::Open,
                                     Services::Scenario::RewardOutcome::ClosedWithoutReward, 3},
                      HeartRefillRow{"FailedToOpen", true, Services::Scenario::ShowOutcome::FailToOpen,
                                     Services::Scenario::RewardOutcome::Earned, 3},
                      HeartRefillRow{"NoneReady", false, Services::Scenario::ShowOutcome::Open,
                                     Services::Scenario::RewardOutcome::Earned, 3}),
    [](const ::testing::TestParamInfo<HeartRefillRow>& info) { return std::string(info.param.name); });

TEST_F(AdsEndToEndTest, ExtraTimeFromTheTimeOutPanel) {
    Boot();
    StartLevel();
    for (int frame = 0; frame < 200 * 60 && !clock->timeOutPanel.Get()->ActiveSelf(); ++frame)
        Frames(1);
    ASSERT_TRUE(clock->timeOutPanel.Get()->ActiveSelf());
    EXPECT_FALSE(GameplayController::startGameTime);

    Press(*clock->timeOutPanel.Get(), "AdTimeButton");
    WatchTheAd();
    EXPECT_FALSE(clock->timeOutPanel.Get()->ActiveSelf());
    EXPECT_TRUE(GameplayController::startGameTime);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_NEAR(GameplayController::gameTime, GameplayController::ExtraTimeSeconds, 0.5f);
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 0) << "the ad paid for it, not coins";
}

TEST_F(AdsEndToEndTest, DoubledRewardAfterAWin) {
    Prefs::SetInt(Keys::Coins, 40);
    // The doubled offer starts above stored level 10 (13 opens no booster pop-up over the results).
    Prefs::SetInt(Keys::CurrentLevelNumber, 13);
    Boot();
    StartLevel();
    // The level flow reports the win as it does when the last passenger sits.
    GameplayControllerEvent::LevelComplete();
    Seconds(GameplayController::ResultsDelay + 0.5);
    ASSERT_TRUE(clock->levelCompletePanel.Get()->ActiveSelf());
    Engine::Button* claim = clock->levelCompleteClaimBtn.Get();
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->GetGameObject().ActiveSelf()) << "a ready rewarded ad offers the doubled reward";

    ASSERT_TRUE(Engine::Testing::UiDriver::Click(*claim));
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 40) << "nothing is paid before the ad ends";
    WatchTheAd();
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 40 + 2 * GameplayController::LevelReward);
}

TEST_F(AdsEndToEndTest, FreezeBoosterForAnAdWithoutCoins) {
    Boot();
    StartLevel();
    Frames(1);
    Press(*ui->gamePlay.Get(), "FreezeButton");
    EXPECT_FALSE(GameplayController::startFreezeTime) << "nothing before the ad ends";
    WatchTheAd();
    EXPECT_TRUE(GameplayController::startFreezeTime);
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 0);
}

} // namespace
