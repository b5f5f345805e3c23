// The booster bar: payment from the free stock, coins or a rewarded ad by economy mode, the conditions
// that close a booster (bar closed, clock idle, frozen, jump armed, no front passenger, locked), the
// bar's refresh per level, the unlock pop-ups, the freeze gauge, the end of a jump, and each level
// starting with the jump disarmed.
#include "game/tests/GameStatesTestObjects.h"
#include "game/tests/HeartsAndBoostersTestObjects.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsData.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using InteractiveComponents::BoosterController;
using InteractiveComponents::GameplayController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

// Answers the front-passenger question with whoever stands on the front tile.
struct FrontTileStandIn : Korvane::Tools::Events::IKvEventListener<PassengerQueueManagerEvent> {
    // Listens for exactly as long as the object lives; the destructor takes it off the bus again.
    FrontTileStandIn() {
        Korvane::Tools::Events::KvEventManager::AddListener<PassengerQueueManagerEvent>(this);
    }
    ~FrontTileStandIn() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<PassengerQueueManagerEvent>(this);
    }
    // The bus is given this object's address. A copy would not be registered itself, yet its
    // destructor would still try to remove it.
    FrontTileStandIn(const FrontTileStandIn&) = delete;
    FrontTileStandIn& operator=(const FrontTileStandIn&) = delete;
    void OnKvEvent(PassengerQueueManagerEvent e) override {
        // The question carries a callback, and the answer is given inside the event call. An empty
        // tile is answered with null, not with silence.
        if (e.Event == PassengerQueueManagerEvents::GetFirstPassenger && e.GridPassengerAction)
            e.GridPassengerAction(front.Get());
    }
    // Null until a test sets it, so by default nobody stands on the front tile.
    Engine::Ref<GridPassenger> front;
};

// Lets one table of cases drive all three boosters; Press, Uses and StockKey turn a value into the
// matching click, counter and stored key.
enum class Booster { Freeze, Jump, Expand };

// Gives each test a level clock, a grid, one passenger and a fully wired booster bar, already in
// the gameplay state. Tests set up a level through SetUpLevel and then press the bar's own click
// handlers.
class BoosterControllerTest : public GameStatesTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The flags are static and outlive a test, so they are cleared both before the objects are
        // made and again in TearDown.
        ResetShared();
        clock = Engine::GameObject::Create("Level Clock")->AddComponent<GameplayController>();
        grid = Engine::GameObject::Create("Grid")->AddComponent<GridManager>();
        // The expand test counts from these 6 columns: 7 after one use, 8 after the second.
        grid->SetColumns(6);
        passenger = Engine::GameObject::Create("Passenger")->AddComponent<GridPassenger>();

        boosters = Engine::GameObject::Create("Boosters")->AddComponent<BoosterController>();
        BoosterController& b = *boosters;
        // Four different levels, so that no two unlock pop-ups fall on the same one. Levels 5 and
        // 9 unlock nothing, which gives the tests their plain cases.
        b.freezeBoosterLevel = 4;
        b.jumpBoosterLevel = 6;
        b.expandBoosterLevel = 8;
        b.greyLevel = 7;
        // Three different prices, so that a coin balance or an economy amount shows which booster
        // was charged.
        b.freezeBoosterCost = 300;
        b.jumpBoosterCost = 400;
        b.expandBoosterCost = 500;
        b.freezePopUp = HeartsAndBoostersTest::Panel("Freeze PopUp");
        b.jumpPopUp = HeartsAndBoostersTest::Panel("Jump PopUp");
        b.expandPopUp = HeartsAndBoostersTest::Panel("Expand PopUp");
        b.greySeatPopUp = HeartsAndBoostersTest::Panel("Grey Seat PopUp");
        b.freezeBoosterLock = HeartsAndBoostersTest::Panel("Freeze Lock", true);
        b.jumpBoosterLock = HeartsAndBoostersTest::Panel("Jump Lock", true);
        b.expandBoosterLock = HeartsAndBoostersTest::Panel("Expand Lock", true);
        b.freezeBoosterLevelTxt = HeartsAndBoostersTest::Label("Freeze Level");
        b.jumpBoosterLevelTxt = HeartsAndBoostersTest::Label("Jump Level");
        b.expandBoosterLevelTxt = HeartsAndBoostersTest::Label("Expand Level");
        b.freezeBoosterCostTxt = HeartsAndBoostersTest::Label("Freeze Cost");
        b.jumpBoosterCostTxt = HeartsAndBoostersTest::Label("Jump Cost");
        b.expandBoosterCostTxt = HeartsAndBoostersTest::Label("Expand Cost");
        b.freezeFreeBoxBtn = HeartsAndBoostersTest::ButtonOn("Freeze Free");
        b.jumpFreeBoxBtn = HeartsAndBoostersTest::ButtonOn("Jump Free");
        b.expandFreeBoxBtn = HeartsAndBoostersTest::ButtonOn("Expand Free");
        b.freezeFreeBoosterTxt = HeartsAndBoostersTest::Label("Freeze Stock");
        b.jumpFreeBoosterTxt = HeartsAndBoostersTest::Label("Jump Stock");
        b.expandFreeBoosterTxt = HeartsAndBoostersTest::Label("Expand Stock");
        b.expandBoosterBtn = HeartsAndBoostersTest::ButtonOn("Expand");
        b.expandPriceBtn = HeartsAndBoostersTest::ButtonOn("Expand Price");
        b.tapOnSeat = HeartsAndBoostersTest::Panel("Tap On Seat", true);
        b.hintTutorialPnl = HeartsAndBoostersTest::Panel("Hint");
        b.partyAnimation = HeartsAndBoostersTest::Panel("Party", true);
        // Created inactive, so the gauge test can tell that the freeze itself switches it on.
        Engine::GameObject* gauge = Engine::GameObject::Create("Freeze Gauge", false);
        b.freezeTimerImage = Engine::Ref<Engine::Image>(gauge->AddComponent<Engine::Image>());

        // The bar is wired completely before the states are entered and the first frame runs.
        Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
        Frames(1);
    }

    void TearDown() override {
        ResetShared();
        Fixture::TearDown();
    }

    // Clears the state that the bar's conditions read from static members: clock, freeze, armed
    // jump and bar opening.
    static void ResetShared() {
        GameplayController::startGameTime = false;
        GameplayController::startFreezeTime = false;
        JumpPowerUp::jumpEnabled = false;
        BoosterController::SetCanUseBoosters(false);
    }

    // A level set up at this stored level, with the stock and coins given.
    void SetUpLevel(int level, int freezeStock = 0, int jumpStock = 0, int expandStock = 0, int coins = 0) {
        // The stored values go in before SetBoosters, because the labels, locks and free boxes it
        // refreshes depend on them. Writing them afterwards would leave the bar showing the
        // previous level.
        Prefs::SetInt(Keys::CurrentLevelNumber, level);
        Prefs::SetInt(Keys::FreezePower, freezeStock);
        Prefs::SetInt(Keys::JumpPower, jumpStock);
        Prefs::SetInt(Keys::ExpandPower, expandStock);
        Prefs::SetInt(Keys::Coins, coins);
        // Use counts start again from 0, so a test can expect exactly 1 after a single use, even
        // inside a loop of cases.
        CabinoraGameController::ResetAllPowerUpsCount();
        boosters->SetBoosters();
        // Opens the bar last. A test for a closed bar has to close it after this call.
        BoosterController::SetCanUseBooster(true);
    }

    void Press(Booster which) {
        switch (which) {
        case Booster::Freeze:
            boosters->OnClickFreezeBooster();
            break;
        case Booster::Jump:
            boosters->OnClickJumpBooster();
            break;
        case Booster::Expand:
            boosters->OnClickExpandBooster();
            break;
        }
    }

    static int Uses(Booster which) {
        switch (which) {
        case Booster::Freeze:
            return CabinoraGameController::FreezePowerUpUsedCount();
        case Booster::Jump:
            return CabinoraGameController::JumpPowerUpUsedCount();
        case Booster::Expand:
            return CabinoraGameController::ExpandPowerUpUsedCount();
        }
        // Reached only by a value outside the enum; -1 matches neither of the counts 0 and 1 that
        // the tests expect.
        return -1;
    }

    static std::string_view StockKey(Booster which) {
        switch (which) {
        case Booster::Freeze:
            return Keys::FreezePower;
        case Booster::Jump:
            return Keys::JumpPower;
        case Booster::Expand:
            return Keys::ExpandPower;
        }
        return {};
    }

    GameplayController* clock = nullptr;
    GridManager* grid = nullptr;
    GridPassenger* passenger = nullptr;
    BoosterController* boosters = nullptr;
    FrontTileStandIn frontTile;
};

// One press of one booster, with the conditions before it and the results after it. Cases use
// designated initialisers, which must follow the order of these fields; a field left out keeps its
// default. A case that expects no stock, no coins, no use and no ad can therefore omit those
// results.
struct PayCase {
    const char* name;
    Booster booster;
    GameEconomy economy;
    int level;
    int stock;
    int coins;
    bool barOpen = true;
    bool clockRuns = true;
    bool frozen = false;
    bool armed = false;
    bool front = true;
    bool rewardAd = false; // the viewer earns the reward when an ad is asked for
    // Expected:
    int stockAfter = 0;
    int coinsAfter = 0;
    bool used = false;
    int adRequests = 0;
    int economyAmount = -1; // -1: no economy event
};

// Runs every case through the same steps: set the conditions, press, reward the ad if the case
// says so, then compare stock, coins, use count, ad requests and analytics. A refused press must
// leave all of them untouched.
TEST_F(BoosterControllerTest, PaymentByStockCoinsOrRewardedAd) {
    using B = Booster;
    using E = GameEconomy;
    // Stock is spent before coins: with 2 free uses and 500 coins the freeze leaves 1 and 500. The
    // price limit is inclusive, so 300 coins pay for the freeze and 299 do not. Short of coins,
    // AdsDriven asks for a rewarded ad while IAPDriven does nothing. An idle clock stops the
    // freeze but not the expand booster.
    const PayCase cases[] = {
        {.name = "freeze from stock",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 2,
         .coins = 500,
         .stockAfter = 1,
         .coinsAfter = 500,
         .used = true},
        {.name = "freeze with exactly the cost",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 300,
         .stockAfter = 0,
         .coinsAfter = 0,
         .used = true,
         .economyAmount = 300},
        {.name = "freeze short of coins, AdsDriven: rewarded ad",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 299,
         .rewardAd = true,
         .coinsAfter = 299,
         .used = true,
         .adRequests = 1},
        {.name = "freeze short of coins, ad closed unrewarded",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 299,
         .coinsAfter = 299,
         .adRequests = 1},
        {.name = "freeze short of coins, IAPDriven: nothing",
         .booster = B::Freeze,
         .economy = E::IAPDriven,
         .level = 10,
         .stock = 0,
         .coins = 299,
         .coinsAfter = 299},
        {.name = "freeze with the bar closed",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 2,
         .coins = 500,
         .barOpen = false,
         .stockAfter = 2,
         .coinsAfter = 500},
        {.name = "freeze before the first move (clock idle)",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 2,
         .coins = 500,
         .clockRuns = false,
         .stockAfter = 2,
         .coinsAfter = 500},
        {.name = "freeze while frozen",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 2,
         .coins = 500,
         .frozen = true,
         .stockAfter = 2,
         .coinsAfter = 500},
        {.name = "freeze with the jump armed",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 2,
         .coins = 500,
         .armed = true,
         .stockAfter = 2,
         .coinsAfter = 500},
        {.name = "freeze below its unlock level",
         .booster = B::Freeze,
         .economy = E::AdsDriven,
         .level = 3,
         .stock = 2,
         .coins = 500,
         .stockAfter = 2,
         .coinsAfter = 500},
        {.name = "jump from stock",
         .booster = B::Jump,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 1,
         .coins = 0,
         .stockAfter = 0,
         .coinsAfter = 0,
         .used = true},
        {.name = "jump with coins",
         .booster = B::Jump,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 450,
         .stockAfter = 0,
         .coinsAfter = 50,
         .used = true,
         .economyAmount = 400},
        {.name = "jump with nobody on the front tile: no payment, no ad",
         .booster = B::Jump,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 1,
         .coins = 0,
         .front = false,
         .stockAfter = 1},
        {.name = "jump short of coins, AdsDriven: rewarded ad",
         .booster = B::Jump,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 0,
         .rewardAd = true,
         .used = true,
         .adRequests = 1},
        {.name = "jump while armed",
         .booster = B::Jump,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 1,
         .coins = 500,
         .armed = true,
         .stockAfter = 1,
         .coinsAfter = 500},
        {.name = "expand with coins",
         .booster = B::Expand,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 0,
         .coins = 500,
         .used = true,
         .economyAmount = 500},
        {.name = "expand from stock, clock idle",
         .booster = B::Expand,
         .economy = E::AdsDriven,
         .level = 10,
         .stock = 1,
         .coins = 0,
         .clockRuns = false,
         .used = true},
        {.name = "expand short of coins, IAPDriven: nothing",
         .booster = B::Expand,
         .economy = E::IAPDriven,
         .level = 10,
         .stock = 0,
         .coins = 499,
         .coinsAfter = 499},
        {.name = "expand below its unlock level: no ad either",
         .booster = B::Expand,
         .economy = E::AdsDriven,
         .level = 7,
         .stock = 0,
         .coins = 0},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        controller->SetGameEconomy(c.economy);
        // Starts with empty stock and no coins, which clears what the previous case left under all
        // the booster keys. The case's own amounts are stored after it, so the press has to work
        // from the stored values and not from what the bar showed at set-up.
        SetUpLevel(c.level);
        Prefs::SetInt(StockKey(c.booster), c.stock);
        Prefs::SetInt(Keys::Coins, c.coins);
        // Has to follow SetUpLevel, which opens the bar.
        BoosterController::SetCanUseBooster(c.barOpen);
        GameplayController::startGameTime = c.clockRuns;
        GameplayController::startFreezeTime = c.frozen;
        // Also set after SetUpLevel, since setting up a level disarms the jump.
        JumpPowerUp::jumpEnabled = c.armed;
        frontTile.front = c.front ? passenger : nullptr;
        // Both recorders are made anew for each case, so their counts begin at zero and leave out
        // the events of the set-up.
        HeartsAndBoostersTest::RewardedAds ads;
        HeartsAndBoostersTest::BusSpy<KvAnalyticsEvent> analytics;

        Press(c.booster);
        // Without this the requested ad stays unrewarded: the request is counted, but no booster
        // may be used.
        if (c.rewardAd)
            ads.Reward();

        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Prefs::GetInt(StockKey(c.booster), -1), c.stockAfter);
        EXPECT_EQ(Prefs::GetInt(Keys::Coins, -1), c.coinsAfter);
        EXPECT_EQ(Uses(c.booster), c.used ? 1 : 0);
        EXPECT_EQ(ads.Requests(), c.adRequests);
        // Starts at the value that PayCase uses for no economy event, so an unexpected purchase
        // event fails the comparison as well as a missing one.
        int economy = -1;
        int powerUps = 0;
        for (const KvAnalyticsEvent& e : analytics.records) {
            // The data is cast only after the event kind is known, because the static_cast itself
            // checks nothing.
            if (e.Event == KvAnalyticsEvents::EconomyEvent)
                economy =
                    static_cast<const EconomyAnalyticsData&>(*e.EconomyAnalyticsData).virtualCurrencyAmount;
            powerUps += e.Event == KvAnalyticsEvents::PowerUpUsed ? 1 : 0;
        }
        EXPECT_EQ(economy, c.economyAmount);
        // A use is reported once however it was paid for: by stock, coins or ad.
        EXPECT_EQ(powerUps, c.used ? 1 : 0);
        // A successful freeze leaves startFreezeTime on, so the flags are cleared before the next
        // case sets up its level.
        ResetShared();
    }
}

// Follows two free freezes through the label, the free box, the clock flags and the analytics. The
// stock goes from 2 to 1 to 0, and the box stays until the last one is spent.
TEST_F(BoosterControllerTest, StockUseUpdatesTheFreeBoxAndFreezeStartsAndHoldsTheClock) {
    SetUpLevel(10, 2, 0, 0, 500);
    GameplayController::startGameTime = true;
    HeartsAndBoostersTest::BusSpy<KvAnalyticsEvent> analytics;
    boosters->OnClickFreezeBooster();
    EXPECT_EQ(HeartsAndBoostersTest::TextOf(boosters->freezeFreeBoosterTxt), "x1");
    EXPECT_TRUE(boosters->freezeFreeBoxBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(GameplayController::startFreezeTime);
    EXPECT_FLOAT_EQ(GameplayController::freezTime, 7.0f);
    EXPECT_EQ(Prefs::GetString(Keys::FreezeTutorial), "Done");
    // One event only: a use paid from stock reports the power-up but no purchase. It is an ASSERT
    // because the next line reads the first record.
    ASSERT_EQ(analytics.records.size(), 1u);
    const auto& used = static_cast<const PowerUpAnalyticsData&>(*analytics.records[0].PowerUpAnalyticsData);
    EXPECT_EQ(used.powerUpName, Engine::SharedText("freezetime_used"));
    EXPECT_EQ(used.levelNumber, 10);
    EXPECT_EQ(used.numberOfTimesUsed, 1);

    // The last free use hides the box.
    GameplayController::startFreezeTime = false;
    // This press counts only because startFreezeTime was cleared; while a freeze runs, the press
    // is refused and the stock would stay at 1.
    boosters->OnClickFreezeBooster();
    EXPECT_EQ(HeartsAndBoostersTest::TextOf(boosters->freezeFreeBoosterTxt), "x0");
    EXPECT_FALSE(boosters->freezeFreeBoxBtn->GetGameObject().ActiveSelf());
}

// Checks the gauge at its halfway point and just after its end, with the clock running.
TEST_F(BoosterControllerTest, TheFreezeGaugeEmptiesOverSevenSecondsOfLevelTime) {
    SetUpLevel(10, 1);
    GameplayController::startGameTime = true;
    boosters->OnClickFreezeBooster();
    Engine::Image* gauge = boosters->freezeTimerImage.Get();
    EXPECT_TRUE(gauge->GetGameObject().ActiveSelf());
    // Half of the 7 seconds gives a fill of 0.5. The tolerance of 0.02 equals 0.14 seconds, which
    // leaves room for the frame step.
    Seconds(3.5);
    EXPECT_NEAR(gauge->FillAmount(), 0.5f, 0.02f);
    EXPECT_TRUE(boosters->startfreezeTimer);
    // Brings the total to 7.1 seconds, just past the end of the freeze.
    Seconds(3.6);
    EXPECT_FALSE(boosters->startfreezeTimer);
    EXPECT_FALSE(gauge->GetGameObject().ActiveSelf());
}

// Presses twice in one level and once more after a refresh. Only the first press of each level may
// widen the grid and take from the stock.
TEST_F(BoosterControllerTest, ExpandWidensTheCabinOncePerLevel) {
    SetUpLevel(10, 0, 0, 2, 0);
    boosters->OnClickExpandBooster();
    boosters->OnClickExpandBooster();
    // The second press changed nothing: 6 columns became 7, not 8, and the stock went from 2 to 1.
    EXPECT_EQ(grid->Columns(), 7);
    EXPECT_EQ(Prefs::GetInt(Keys::ExpandPower, -1), 1);
    EXPECT_FALSE(boosters->expandBoosterBtn->Interactable());
    EXPECT_FALSE(boosters->expandPriceBtn->Interactable());
    EXPECT_FALSE(boosters->expandFreeBoxBtn->Interactable());
    // Stock left: the free box stands in front of the button.
    EXPECT_FALSE(boosters->expandBoosterBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(boosters->expandFreeBoxBtn->GetGameObject().ActiveSelf());

    // Called directly instead of through SetUpLevel, which would overwrite the remaining stock of
    // 1. It makes the booster usable again but leaves the grid at 7 columns.
    boosters->SetBoosters();
    EXPECT_TRUE(boosters->expandBoosterBtn->Interactable());
    boosters->OnClickExpandBooster();
    EXPECT_EQ(grid->Columns(), 8);
    // The stock is now 0, so the free box gives way to the normal button.
    EXPECT_TRUE(boosters->expandBoosterBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(boosters->expandFreeBoxBtn->GetGameObject().ActiveSelf());
}

// A stored level and whether the freeze was used before, with the locks and the party animation
// expected from them.
struct BarCase {
    const char* name;
    int level;
    bool freezeDone;
    bool freezeLock;
    bool jumpLock;
    bool expandLock;
    bool party = false;
};

TEST_F(BoosterControllerTest, TheBarShowsLocksUntilEachBoosterIsUnlockedAndFirstUsed) {
    // On level 4 the freeze stays locked until its first use is stored. On level 5 it is open even
    // without that, so the first use matters only on the unlock level itself. Level 3 has the same
    // locks as level 1 and differs only in the party animation.
    const BarCase cases[] = {
        {"first level: all locked", 1, false, true, true, true},
        {"at the freeze level, before its first use", 4, false, true, true, true},
        {"at the freeze level, after its first use", 4, true, false, true, true},
        {"past the freeze level", 5, false, false, true, true},
        {"past the expand level", 11, false, false, false, false},
        {"a party-plane level", 3, false, true, true, true, true},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored values carry over from one case to the next, so the key is deleted when a case
        // needs the freeze unused.
        if (c.freezeDone)
            Prefs::SetString(Keys::FreezeTutorial, Keys::TutorialDone);
        else
            Prefs::DeleteKey(Keys::FreezeTutorial);
        // Stock for freeze and expand but none for jump, which lets one pass check both a shown
        // and a hidden free box.
        SetUpLevel(c.level, 3, 0, 1);
        EXPECT_EQ(boosters->freezeBoosterLock->ActiveSelf(), c.freezeLock);
        EXPECT_EQ(boosters->jumpBoosterLock->ActiveSelf(), c.jumpLock);
        EXPECT_EQ(boosters->expandBoosterLock->ActiveSelf(), c.expandLock);
        EXPECT_EQ(HeartsAndBoostersTest::TextOf(boosters->freezeBoosterLevelTxt), "Lv.4");
        EXPECT_EQ(HeartsAndBoostersTest::TextOf(boosters->expandBoosterCostTxt), "500");
        // Stock labels and free boxes follow the stock alone; they are expected in every case,
        // even where the booster is still locked.
        EXPECT_EQ(HeartsAndBoostersTest::TextOf(boosters->freezeFreeBoosterTxt), "x3");
        EXPECT_TRUE(boosters->freezeFreeBoxBtn->GetGameObject().ActiveSelf());
        EXPECT_FALSE(boosters->jumpFreeBoxBtn->GetGameObject().ActiveSelf());
        EXPECT_FALSE(boosters->tapOnSeat->ActiveSelf());
        EXPECT_EQ(boosters->partyAnimation->ActiveSelf(), c.party);
    }
}

// The pop-up is given by the name of its panel object, as the fixture created it.
struct UnlockCase {
    const char* name;
    int level;
    bool freezeDone;
    UIStates ui;
    const char* popUp; // null: none opens
};

// Calls NewBoosterUnlock on levels around the four unlock levels and checks both the UI state and
// which panel is open. The stored first use suppresses the freeze pop-up.
TEST_F(BoosterControllerTest, PlayOpensTheUnlockPopUpOfItsLevel) {
    const UnlockCase cases[] = {
        {"freeze level, first time", 4, false, UIStates::FreezeTutorial, "Freeze PopUp"},
        {"freeze level, already used", 4, true, UIStates::Gameplay, nullptr},
        {"jump level", 6, false, UIStates::JumpTutorial, "Jump PopUp"},
        {"grey-seat level", 7, false, UIStates::GraySeatPopup, "Grey Seat PopUp"},
        {"expand level, every time", 8, false, UIStates::ExpandTutorial, "Expand PopUp"},
        {"a level with nothing new", 5, false, UIStates::Gameplay, nullptr},
        {"past the expand level", 9, false, UIStates::Gameplay, nullptr},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.freezeDone)
            Prefs::SetString(Keys::FreezeTutorial, Keys::TutorialDone);
        else
            Prefs::DeleteKey(Keys::FreezeTutorial);
        // The previous case may have left a tutorial state behind, which would hide that a level
        // with nothing new opens no pop-up.
        StatesHandlerEvent::SetUIState(UIStates::Gameplay);
        SetUpLevel(c.level);
        boosters->NewBoosterUnlock();
        EXPECT_EQ(StatesHandler::UiState(), c.ui);
        // All four panels are compared, so a second one opened by mistake also fails. With a null
        // popUp the && stops before the name is compared with a null pointer.
        for (const auto* popUp :
             {&boosters->freezePopUp, &boosters->jumpPopUp, &boosters->expandPopUp, &boosters->greySeatPopUp})
            EXPECT_EQ((*popUp)->ActiveSelf(), c.popUp && (*popUp)->Name() == c.popUp) << (*popUp)->Name();
        // Closes whatever the case opened and allows time for it, since the next case expects the
        // other panels to be hidden.
        boosters->ClosePopPanel(nullptr);
        Seconds(0.6);
    }
}

// Takes the free freeze offered by the pop-up, then sets up the same level again as a replay
// would.
TEST_F(BoosterControllerTest, TheFirstFreezeFromItsPopUpIsFreeAndThePopUpDoesNotReturn) {
    // No stock and no coins, so the use counted below cannot have been paid for by either.
    SetUpLevel(4, 0, 0, 0, 0);
    GameplayController::startGameTime = true;
    boosters->NewBoosterUnlock();
    // The free click belongs to the open pop-up, so the test stops here if it did not open.
    ASSERT_EQ(StatesHandler::UiState(), UIStates::FreezeTutorial);
    boosters->OnClickFreezeBoosterFree();
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_EQ(CabinoraGameController::FreezePowerUpUsedCount(), 1);
    // The lock goes at once, without another SetBoosters.
    EXPECT_FALSE(boosters->freezeBoosterLock->ActiveSelf());
    EXPECT_EQ(Prefs::GetString(Keys::FreezeTutorial), "Done");
    boosters->ClosePopPanel(nullptr);
    Seconds(0.6);

    // Resets stock, coins and use counts but not the stored first use, which is what keeps the
    // pop-up closed and the lock off.
    SetUpLevel(4);
    boosters->NewBoosterUnlock();
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_FALSE(boosters->freezePopUp->ActiveSelf());
    EXPECT_FALSE(boosters->freezeBoosterLock->ActiveSelf());
}

// Goes through a whole armed jump: the press, the hint opening after its delay, then the flag
// dropping as the jump happens.
TEST_F(BoosterControllerTest, TheEndOfAJumpPutsTheTutorialHintAway) {
    SetUpLevel(10, 0, 1);
    // Without a front passenger the press would be refused and startJumpTimer would stay false.
    frontTile.front = passenger;
    boosters->OnClickJumpBooster();
    EXPECT_TRUE(boosters->startJumpTimer);
    JumpPowerUp::jumpEnabled = true; // what the armed booster reports
    boosters->ShowTutorialHint();
    // Long enough for the hint's delay to run out.
    Seconds(0.4);
    EXPECT_TRUE(boosters->hintTutorialPnl->ActiveSelf());
    JumpPowerUp::jumpEnabled = false; // the jump happened
    // One frame is enough for the controller to notice that the jump is no longer armed and clean
    // up.
    Frames(1);
    EXPECT_FALSE(boosters->startJumpTimer);
    EXPECT_FALSE(boosters->hintTutorialPnl->ActiveSelf());
    EXPECT_FALSE(boosters->tapOnSeat->ActiveSelf());
}

// Ends the jump during the hint's delay. A hint that opened afterwards would stand on screen with
// no jump left to explain.
TEST_F(BoosterControllerTest, AHintDueAfterItsJumpHasEndedNeverOpens) {
    SetUpLevel(10, 0, 1);
    frontTile.front = passenger;
    boosters->OnClickJumpBooster();
    JumpPowerUp::jumpEnabled = true;
    boosters->ShowTutorialHint();
    // Shorter than the hint's delay, so the hint is still pending when the jump ends.
    Seconds(0.1);
    JumpPowerUp::jumpEnabled = false; // the tap came before the hint's delay ran out
    // Makes 0.5 seconds since the request. The test above sees the hint open within 0.4, so a hint
    // that was not cancelled would be open by now.
    Seconds(0.4);
    EXPECT_FALSE(boosters->hintTutorialPnl->ActiveSelf());
    EXPECT_FALSE(boosters->startJumpTimer);
}

// Leaves the state of a level that ended in the middle of a jump and checks that setting up the
// next one undoes it.
TEST_F(BoosterControllerTest, LevelSetUpStartsWithTheJumpDisarmedAndPressHoldInput) {
    // A level ended with the jump armed: tap input on, press-hold off.
    KvClickToSelectEvent::EnableClickToSelect(true);
    KvClickToHoldEvent::EnableClickToHold(false);
    // Saves tap input as the last control state, so the checks below pass only if the level set-up
    // replaces it with press-hold.
    controller->SaveControlsStates();
    JumpPowerUp::jumpEnabled = true;
    boosters->startJumpTimer = true;

    // One free jump in stock, for the press at the end.
    SetUpLevel(10, 0, 1);

    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_FALSE(boosters->startJumpTimer);
    // The saved control states are checked because they would otherwise bring the tap input of the
    // old jump into the new level.
    EXPECT_TRUE(controller->LastClickToHoldControlState());
    EXPECT_FALSE(controller->LastClickToSelectControlState());
    // And the jump can be used again.
    frontTile.front = passenger;
    // A press while the jump is armed is refused, so a use count of 1 shows that the booster was
    // really disarmed.
    boosters->OnClickJumpBooster();
    EXPECT_EQ(CabinoraGameController::JumpPowerUpUsedCount(), 1);
}

} // namespace
