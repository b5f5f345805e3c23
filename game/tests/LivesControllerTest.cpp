// Hearts on the wall clock: losses, the refill timer and its end with the refill panel open or closed,
// the unlimited-hearts period, a clock set backwards and a quit and relaunch, with the notifications
// pending after each step; the refill panel's controls; stored end times in both text forms and text
// that reads as neither.
#include "game/tests/HeartsAndBoostersTestObjects.h"
#include "game/tests/LaunchStates.h"

#include "game/interactive_components/scripts/LivesController.h"
#include "game/interactive_components/scripts/LivesTimeText.h"
#include "game/interactive_components/scripts/NotificationHandler.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/Culture.h"
#include "engine/util/ManualWallClock.h"
#include "services/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using InteractiveComponents::LivesController;
using InteractiveComponents::LivesTimeText;
using Keys = CabinoraGameConstants::Prefs;
using Engine::DateTime;
using Engine::Prefs;
using Engine::TimeSpan;

namespace {

// Local time, one hour ahead of UTC by the offset below, which is why stored end times in these
// tests end in +01:00.
const DateTime T0 = DateTime::FromParts(2026, 3, 10, 9, 0, 0);
const TimeSpan Local = TimeSpan(1, 0, 0);

// Turns minutes of the story into a clock time: At(30) is 9:30. The expected fire times are
// written this way to match the minutes in the step names.
DateTime At(int minutes) {
    return T0.AddMinutes(minutes);
}

TimeSpan Minutes(int m) {
    return TimeSpan(0, m, 0);
}

// A pending notification as the tests compare it: its text and its next fire time.
struct Due {
    std::string text;
    DateTime fireTime;
    bool operator==(const Due&) const = default;
};

// Lets a failed comparison print the notifications readably. The invariant culture keeps that
// output the same in tests that switch the current culture.
std::ostream& operator<<(std::ostream& os, const Due& d) {
    return os << d.text << " @ " << d.fireTime.ToString("s", Engine::Culture::Invariant());
}

const std::string Filled(LivesController::NotificationText);
const std::string Reminder = "Come back aboard";

class LivesControllerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Constructing the clock is enough to put it in effect; nothing is handed to the
        // controller. It moves only when a test advances it, so frames cost no wall time and a
        // label can be expected to read exactly 30:00.
        wall = std::make_unique<Engine::ManualWallClock>(T0, Local);
        // The store is filled before Launch because the scene takes its hearts from it. With 1000
        // coins and a price of 900, a single refill is affordable and leaves 100.
        Prefs::SetInt(Keys::Hearts, 5);
        Prefs::SetInt(Keys::MaxHearts, 5);
        Prefs::SetInt(Keys::Coins, 1000);
        Launch();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        // The clock goes after the engine's own teardown, so anything that still runs there reads
        // the manual time.
        wall.reset();
    }

public:
    // The steps of the table below act through these.
    using EngineFixture::Frames;

    // What one launch of the menu scene holds for the hearts.
    void Launch() {
        // The scene, level and UI states are static and survive the runtime, so a relaunch would
        // otherwise begin in the state the last run ended in.
        ResetStatesToLaunch();
        Engine::GameObject::Create("States")->AddComponent<StatesHandler>();
        auto* notifications =
            Engine::GameObject::Create("Notifications")->AddComponent<NotificationHandler>();
        // With a single text in the list, the reminder to expect is known however the handler
        // picks one.
        notifications->notificationStrings = {Reminder};

        Engine::GameObject* menu = Engine::GameObject::Create("Main Menu");
        lives = Engine::GameObject::Create("Lives")->AddComponent<LivesController>();
        // The refill and the unlimited period have different lengths, so a timer label of 30:00 or
        // 25:00 tells which of the two was started.
        lives->totalRefillMinutes = 30;
        lives->totalInfinityMinutes = 25;
        lives->refillHeartsPrice = 900;
        lives->livesTxt = HeartsAndBoostersTest::Label("Hearts", menu);
        lives->refillTimerTxt = HeartsAndBoostersTest::Label("Timer", menu);
        lives->refillPopupTimerTxt = HeartsAndBoostersTest::Label("Panel Timer");
        lives->refillPopupTimerGameplayTxt = HeartsAndBoostersTest::Label("Gameplay Panel Timer");
        lives->heartsToRefillTxt = HeartsAndBoostersTest::Label("Panel Hearts");
        lives->heartsToRefillGameplayTxt = HeartsAndBoostersTest::Label("Gameplay Panel Hearts");
        lives->refillHeartsPriceTxt = HeartsAndBoostersTest::Label("Price");
        lives->refillHeartsPriceGameplayTxt = HeartsAndBoostersTest::Label("Gameplay Price");
        lives->refillLivesPanel = HeartsAndBoostersTest::Panel("Refill Panel");
        lives->refillLivesGameplayPanel = HeartsAndBoostersTest::Panel("Gameplay Refill Panel");
        lives->giveUpLifePanel = HeartsAndBoostersTest::Panel("Give Up Panel");
        lives->refillLivesbtn = HeartsAndBoostersTest::ButtonOn("Open Refill");
        lives->refillLivesbtnMain = HeartsAndBoostersTest::ButtonOn("Open Refill Main", menu);
        lives->refillBtnMain = HeartsAndBoostersTest::ButtonOn("Coins Refill", lives->refillLivesPanel.Get());
        lives->refillBtnGameplay =
            HeartsAndBoostersTest::ButtonOn("Coins Refill", lives->refillLivesGameplayPanel.Get());
        lives->getRefillBtnMain = HeartsAndBoostersTest::ButtonOn("Ad Refill", lives->refillLivesPanel.Get());
        lives->getRefillGameplay =
            HeartsAndBoostersTest::ButtonOn("Ad Refill", lives->refillLivesGameplayPanel.Get());
        // The fields are all set by now. This frame lets the controller start with them and write
        // its labels before a test's first step.
        Frames(1);
    }

    // The application quits (its objects see the quit and go inactive); the store stays.
    void Quit() { runtime->Shutdown(); }

    // Begins a second run over the same stored values and the same wall clock. Call Quit first
    // when the run should end as a player's would, since this only destroys the old runtime and
    // does not shut it down itself.
    void Relaunch() {
        // The old runtime is destroyed before the next one is built, so the two do not exist side
        // by side.
        runtime.reset();
        Engine::Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = kFrameTime;
        runtime = std::make_unique<Engine::Runtime>(options);
        Launch();
    }

    // Keeps the order in which the service lists its notifications, so the expected lists must be
    // in that order as well.
    static std::vector<Due> Pending() {
        std::vector<Due> due;
        for (const auto& n : Services::Notifications::NotificationService::Current().Pending())
            due.push_back({n.text, n.fireTime});
        return due;
    }

    // The fallback of -1 makes a missing key show up as a failure instead of passing for zero
    // hearts.
    static int Hearts() { return Prefs::GetInt(Keys::Hearts, -1); }

    std::unique_ptr<Engine::ManualWallClock> wall;
    Engine::Ref<LivesController> lives;
};

// One action and everything that must hold after it. Steps are not independent: each starts from
// the hearts, stored end times, clock and notifications the step before left, so inserting or
// moving one shifts the expectations of those after it.
struct Step {
    const char* name;
    std::function<void(LivesControllerTest&)> act;
    int hearts;
    const char* livesLabel; // null: not checked (the objects are gone)
    const char* timerLabel;
    bool refillKey;
    bool infinityKey;
    UIStates ui;
    std::vector<Due> pending;
};

} // namespace

// One player's afternoon, step by step on the wall clock (minutes after T0 in the comments).
TEST_F(LivesControllerTest, HeartsFollowTheWallClockAcrossLossesPanelsUnlimitedHeartsAndARelaunch) {
    auto frame = [](LivesControllerTest& t) { t.Frames(1); };
    const std::vector<Step> steps = {
        {"fresh start, hearts full", frame, 5, "5", "MAX", false, false, UIStates::MainMenu, {}},
        {"a loss starts the timer (0)",
         [](LivesControllerTest& t) {
             // The first loss from full hearts fixes the refill end at 0 + 30 = 30 minutes.
             t.lives->GiveUpLife();
             t.Frames(1);
         },
         4,
         "4",
         "30:00",
         true,
         false,
         UIStates::MainMenu,
         {{Filled, At(30)}}},
        {"a second loss keeps the end (20)",
         [](LivesControllerTest& t) {
             // The end stays at 30, so 30 - 20 leaves 10:00. Each loss schedules its own
             // notification, which is why the same text and time are expected twice.
             t.wall->Advance(Minutes(20));
             t.lives->GiveUpLife();
             t.Frames(1);
         },
         3,
         "3",
         "10:00",
         true,
         false,
         UIStates::MainMenu,
         {{Filled, At(30)}, {Filled, At(30)}}},
        {"the clock set back five minutes (15)",
         [](LivesControllerTest& t) {
             // The end is kept as a point in time and not as a countdown, so with the clock back
             // at 15 the remaining time grows to 30 - 15 = 15:00.
             t.wall->Advance(-Minutes(5));
             t.Frames(1);
         },
         3,
         "3",
         "15:00",
         true,
         false,
         UIStates::MainMenu,
         {{Filled, At(30)}, {Filled, At(30)}}},
        {"quit: the end is stored and a reminder added",
         [](LivesControllerTest& t) { t.Quit(); },
         3,
         nullptr,
         nullptr,
         true,
         false,
         UIStates::MainMenu,
         {{Filled, At(30)}, {Filled, At(30)}, {Reminder, At(15) + NotificationHandler::ReminderFirstDelay}}},
        {"relaunch: the timer runs on, the launch cancels what was pending",
         [](LivesControllerTest& t) { t.Relaunch(); },
         3,
         "3",
         "15:00",
         true,
         false,
         UIStates::MainMenu,
         {}},
        {"the timer ends with the refill panel open (30)",
         [](LivesControllerTest& t) {
             // The panel is opened and its state checked before the end passes; otherwise the
             // return to the main menu afterwards would prove nothing.
             t.lives->RefillLivesPanel(true);
             t.Frames(1);
             EXPECT_EQ(StatesHandler::UiState(), UIStates::HeartRefill);
             // Moves the clock from 15 to 30, the stored end. All missing hearts come back at
             // once, 3 to 5, the end time is removed from the store and the panel closes by
             // itself.
             t.wall->Advance(Minutes(15));
             t.Frames(1);
             EXPECT_FALSE(t.lives->RefillPanelOpen());
         },
         5,
         "5",
         "MAX",
         false,
         false,
         UIStates::MainMenu,
         {}},
        {"a loss in a running level (30)",
         [](LivesControllerTest& t) {
             // Puts the game into a running level by hand, so the next step can show that a refill
             // end leaves the UI state alone when there is no panel to close.
             StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
             StatesHandlerEvent::SetLevelState(LevelStates::Progress);
             StatesHandlerEvent::SetUIState(UIStates::Gameplay);
             t.lives->GiveUpLife();
             t.Frames(1);
         },
         4,
         "4",
         "30:00",
         true,
         false,
         UIStates::Gameplay,
         {{Filled, At(60)}}},
        {"the timer ends with no panel open: the level keeps running (60)",
         [](LivesControllerTest& t) {
             t.wall->Advance(Minutes(30));
             t.Frames(1);
         },
         5,
         "5",
         "MAX",
         false,
         false,
         UIStates::Gameplay,
         {}},
        {"unlimited hearts granted after a loss (60)",
         [](LivesControllerTest& t) {
             StatesHandlerEvent::SetUIState(UIStates::MainMenu);
             // The loss comes first so that both timers run: the refill ends at 90 and the
             // unlimited period at 60 + 25 = 85. The labels show the period, while the stored
             // hearts stay at 4.
             t.lives->GiveUpLife();
             t.lives->AddInfinityTime();
             t.Frames(1);
         },
         4,
         "∞",
         "25:00",
         true,
         true,
         UIStates::MainMenu,
         {{Filled, At(90)}}},
        {"granted again: the end grows from the previous end (70)",
         [](LivesControllerTest& t) {
             // The period had 85 - 70 = 15 minutes left, and another 25 make 40:00, with the end
             // now at 110. Counting from the present moment instead would show 25:00.
             t.wall->Advance(Minutes(10));
             t.lives->AddInfinityTime();
             t.Frames(1);
         },
         4,
         "∞",
         "40:00",
         true,
         true,
         UIStates::MainMenu,
         {{Filled, At(90)}}},
        {"the refill end passes unnoticed inside the period (95)",
         [](LivesControllerTest& t) {
             // At 95 the refill end of 90 has passed, but the hearts stay at 4 and the end stays
             // stored while the period runs. The label shows 110 - 95 = 15:00.
             t.wall->Advance(Minutes(25));
             t.Frames(1);
         },
         4,
         "∞",
         "15:00",
         true,
         true,
         UIStates::MainMenu,
         {}},
        {"the period ends, and the passed refill end fills the hearts next (110)",
         [](LivesControllerTest& t) {
             // Two frames are needed at 110. The first ends the period and shows the stored 4
             // hearts again; the second finds the refill end of 90 already passed and fills them
             // to 5.
             t.wall->Advance(Minutes(15));
             t.Frames(1);
             EXPECT_EQ(HeartsAndBoostersTest::TextOf(t.lives->livesTxt), "4");
             t.Frames(1);
         },
         5,
         "5",
         "MAX",
         false,
         false,
         UIStates::MainMenu,
         {}},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        EXPECT_EQ(Hearts(), step.hearts);
        // After the quit there are no labels left to read, so that step gives null and is judged
        // by the store, the UI state and the notifications.
        if (step.livesLabel) {
            EXPECT_EQ(HeartsAndBoostersTest::TextOf(lives->livesTxt), step.livesLabel);
            EXPECT_EQ(HeartsAndBoostersTest::TextOf(lives->refillTimerTxt), step.timerLabel);
        }
        EXPECT_EQ(Prefs::HasKey(Keys::RefillTimer), step.refillKey);
        EXPECT_EQ(Prefs::HasKey(Keys::InfinityTimer), step.infinityKey);
        EXPECT_EQ(StatesHandler::UiState(), step.ui);
        EXPECT_EQ(Pending(), step.pending);
    }
}

TEST_F(LivesControllerTest, HeartsNeverGoBelowZeroAndEachLossStillSchedulesTheRefill) {
    // Written straight to the store, without a loss, so no notification is pending yet and the one
    // counted below comes from the call under test.
    Prefs::SetInt(Keys::Hearts, 0);
    lives->GiveUpLife();
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(LivesControllerTest, GiveUpLifeClosesTheConfirmation) {
    lives->GiveUpLifePanel(true);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::GiveUpLife);
    EXPECT_TRUE(lives->giveUpLifePanel->ActiveSelf());
    // The loss closes its own confirmation panel; no separate close call is made.
    lives->GiveUpLife();
    EXPECT_FALSE(lives->giveUpLifePanel->ActiveSelf());
}

// The start and the expected end of one panel action. The economy amount has two uses: it is the
// amount reported, where 0 is a heart paid for by an ad, and a negative value also means nothing
// was given, so the panel must still be open.
struct PanelCase {
    const char* name;
    int hearts;
    int coins;
    std::function<void(LivesController&, HeartsAndBoostersTest::RewardedAds&)> act;
    int heartsAfter;
    int coinsAfter;
    const char* livesLabel;
    bool timerRuns;
    int economyAmount; // -1: no economy event
};

TEST_F(LivesControllerTest, RefillPanelControls) {
    // The price is 900, so 1000 coins leave 100 and 899 is one short. A rewarded heart adds one:
    // from 2 it gives 3 and the timer goes on, from 4 it reaches the maximum of 5 and the timer
    // stops.
    const PanelCase cases[] = {
        {"coins refill with enough coins", 2, 1000,
         [](LivesController& l, HeartsAndBoostersTest::RewardedAds&) { l.RefillLivesWithCoins(); }, 5, 100,
         "5", false, 900},
        {"coins refill short of coins does nothing", 2, 899,
         [](LivesController& l, HeartsAndBoostersTest::RewardedAds&) { l.RefillLivesWithCoins(); }, 2, 899,
         "2", true, -1},
        {"a rewarded heart at 2 of 5: one more, the timer runs on", 2, 0,
         [](LivesController& l, HeartsAndBoostersTest::RewardedAds& ads) {
             // The click only asks for the ad. The heart comes with the reward that follows, and
             // the last row leaves that out to show that the click alone gives nothing.
             l.GetExtraLifeRewardClick();
             ads.Reward();
         },
         3, 0, "3", true, 0},
        {"a rewarded heart at 4 of 5 fills the hearts", 4, 0,
         [](LivesController& l, HeartsAndBoostersTest::RewardedAds& ads) {
             l.GetExtraLifeRewardClick();
             ads.Reward();
         },
         5, 0, "5", false, 0},
        {"an ad closed without the reward gives nothing", 4, 0,
         [](LivesController& l, HeartsAndBoostersTest::RewardedAds&) { l.GetExtraLifeRewardClick(); }, 4, 0,
         "4", true, -1},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt(Keys::Coins, c.coins);
        // Rows share one controller, so the hearts are filled first and then brought down to the
        // row's number. Going through GiveUpLife instead of writing the store also starts the
        // refill timer that the row expects to see running or stopped. Since hearts stop at zero,
        // a negative number in a row would loop forever.
        lives->RefillLives();
        while (Hearts() > c.hearts)
            lives->GiveUpLife();
        lives->RefillLivesPanel(true);
        HeartsAndBoostersTest::RewardedAds ads;
        // The spy is created after the setup, so what it records comes from the row's action and
        // the frame after it.
        HeartsAndBoostersTest::BusSpy<KvAnalyticsEvent> analytics;

        c.act(*lives, ads);
        Frames(1);

        EXPECT_EQ(Hearts(), c.heartsAfter);
        EXPECT_EQ(Prefs::GetInt(Keys::Coins, -1), c.coinsAfter);
        EXPECT_EQ(HeartsAndBoostersTest::TextOf(lives->livesTxt), c.livesLabel);
        EXPECT_EQ(LivesController::startRefillTimer, c.timerRuns);
        EXPECT_EQ(lives->RefillPanelOpen(), c.economyAmount < 0);
        // Keeps the last economy event's amount, or -1 when there was none. The cast relies on an
        // economy event carrying economy data, so the event kind is checked first.
        int economy = -1;
        for (const KvAnalyticsEvent& e : analytics.records)
            if (e.Event == KvAnalyticsEvents::EconomyEvent)
                economy =
                    static_cast<const EconomyAnalyticsData&>(*e.EconomyAnalyticsData).virtualCurrencyAmount;
        EXPECT_EQ(economy, c.economyAmount);
        // Rows that give nothing leave the panel open, and the next row has to start with it
        // closed.
        lives->ClosePanel();
    }
}

TEST_F(LivesControllerTest, OpeningThePanelOffersCoinsOnlyWhenAffordableAndAdsOnlyWhenOneIsReady) {
    Prefs::SetInt(Keys::Coins, 899);
    lives->GiveUpLife();
    // The loss above happens before the spy listens, so the single event expected later is the one
    // from opening the panel.
    HeartsAndBoostersTest::BusSpy<KvAnalyticsEvent> analytics;
    // One call opens the menu's panel and the gameplay one together, and hides the button that
    // opens them until they close.
    lives->RefillLivesPanel(true);
    EXPECT_TRUE(lives->refillLivesPanel->ActiveSelf());
    EXPECT_TRUE(lives->refillLivesGameplayPanel->ActiveSelf());
    EXPECT_FALSE(lives->refillLivesbtn->GetGameObject().ActiveSelf());
    // The two offers are withdrawn in different ways: the coins button stays visible but cannot be
    // pressed, while the ad button is hidden.
    EXPECT_FALSE(lives->refillBtnMain->Interactable());
    EXPECT_FALSE(lives->refillBtnGameplay->Interactable());
    // No ads front has initialised, so no rewarded ad counts as ready.
    EXPECT_FALSE(lives->getRefillBtnMain->GetGameObject().ActiveSelf());
    // The label shows the hearts the player has, 4 after one loss, and not the one that is
    // missing.
    EXPECT_EQ(HeartsAndBoostersTest::TextOf(lives->heartsToRefillTxt), "4");
    ASSERT_EQ(analytics.records.size(), 1u);
    EXPECT_EQ(analytics.records[0].Event, KvAnalyticsEvents::UIInteraction);

    lives->RefillLivesPanel(false);
    EXPECT_TRUE(lives->refillLivesbtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
}

TEST_F(LivesControllerTest, AnimatedClosesWaitHalfASecondOfRealTime) {
    lives->GiveUpLife();
    lives->RefillLivesPanel(true);
    lives->CloseHeartRefillPanel(nullptr);
    // The checks fall at 0.4 and 0.6 seconds, on either side of the half second. The manual wall
    // clock stands still meanwhile, so the delay cannot depend on it.
    Seconds(0.4);
    EXPECT_TRUE(lives->RefillPanelOpen());
    Seconds(0.2);
    EXPECT_FALSE(lives->RefillPanelOpen());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::MainMenu);
}

TEST(LivesTimeTextTest, RemainingShowsMinutesAndSecondsOnly) {
    struct Case {
        const char* name;
        TimeSpan span;
        const char* text;
    };
    // Whole hours drop out, so 1:05:03 reads 05:03, and fractions are cut and not rounded, so
    // 59:59.9 stays 59:59. A span below zero reads 00:00, which keeps a minus sign off the label
    // between the end passing and the frame that handles it.
    const Case cases[] = {
        {"whole minutes", TimeSpan(0, 30, 0), "30:00"},
        {"hours are not shown", TimeSpan(1, 5, 3), "05:03"},
        {"fractions are cut", TimeSpan(0, 0, 59, 59, 900), "59:59"},
        {"zero", TimeSpan::Zero(), "00:00"},
        {"a moment past the end", TimeSpan::FromMilliseconds(-400), "00:00"},
        {"well past the end", -TimeSpan(0, 3, 7), "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LivesTimeText::Remaining(c.span), c.text);
    }
}

TEST(LivesTimeTextTest, StoredDatesAreWrittenInOneFormAndReadInBoth) {
    Engine::ManualWallClock wall(T0, Local);
    // The culture is shared by the whole process, so the one in force is remembered and put back
    // after the rows have switched it.
    const Engine::Culture& before = Engine::Culture::Current();
    // The extra ticks are a fraction of a second, which the written form drops. That is why the
    // value read back is compared with a date without them.
    const DateTime end = DateTime::FromParts(2026, 3, 10, 9, 30, 5).AddTicks(1234);
    EXPECT_EQ(LivesTimeText::WriteDate(end), "2026-03-10T09:30:05+01:00");

    struct Case {
        const char* name;
        const char* culture;
        TimeSpan localOffsetNow;
        const char* text;
        std::optional<DateTime> read;
    };
    const DateTime expected = DateTime::FromParts(2026, 3, 10, 9, 30, 5);
    // The fixed form names a moment, so its reading follows the offset in force: 09:30:05+01:00 is
    // 08:30:05 UTC, or 10:30:05 once the zone is two hours ahead. The culture forms carry no
    // offset and read only under the culture that wrote them, so the English text gives no date in
    // German.
    const Case cases[] = {
        {"the fixed form", "en-US", Local, "2026-03-10T09:30:05+01:00", expected},
        {"the fixed form after a time-zone change", "en-US", TimeSpan(2, 0, 0), "2026-03-10T09:30:05+01:00",
         expected.AddHours(1)},
        {"the fixed form whatever the language", "de-DE", Local, "2026-03-10T09:30:05+01:00", expected},
        {"an earlier build's text, en-US", "en-US", Local, "3/10/2026 9:30:05 AM", expected},
        {"an earlier build's text, de-DE", "de-DE", Local, "10.03.2026 09:30:05", expected},
        {"culture text after the language changed", "de-DE", Local, "3/10/2026 9:30:05 AM", std::nullopt},
        {"not a date", "en-US", Local, "soon", std::nullopt},
        {"empty", "en-US", Local, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine::Culture::SetCurrent(c.culture));
        // The offset is set before reading because the result is expressed in the local time of
        // that moment.
        wall.SetOffset(c.localOffsetNow);
        EXPECT_EQ(LivesTimeText::ReadDate(c.text), c.read);
    }
    Engine::Culture::SetCurrent(before);
}

// What is stored before a launch and what must be stored after it. The refill text is compared in
// full, which shows whether a readable end was left as written or replaced.
struct StoredTextCase {
    const char* name;
    const char* key;
    const char* text;
    bool refillKeyAfter;
    const char* refillTextAfter;
    bool infinityKeyAfter;
    const char* livesLabel;
    const char* logged; // null: nothing logged
};

TEST_F(LivesControllerTest, StoredEndTimesAreReadInBothFormsAndUnreadableOnesAreReplaced) {
    // The clock stands at 9:00. Readable ends at 9:10 keep their text, even in the culture form.
    // An unreadable refill end becomes now plus 30 minutes, 9:30. An unreadable unlimited end is
    // removed, and since 3 hearts are below the maximum and no refill end is stored, a refill to
    // 9:30 starts as well.
    const StoredTextCase cases[] = {
        {"refill end in the fixed form", "RefillTimer", "2026-03-10T09:10:00+01:00", true,
         "2026-03-10T09:10:00+01:00", false, "3", nullptr},
        {"refill end in an earlier build's culture form", "RefillTimer", "3/10/2026 9:10:00 AM", true,
         "3/10/2026 9:10:00 AM", false, "3", nullptr},
        {"refill end that reads as nothing restarts from now", "RefillTimer", "10 past nine", true,
         "2026-03-10T09:30:00+01:00", false, "3", "the refill timer starts again from now"},
        {"unlimited end that reads as nothing ends the period", "InfinityTimer", "tomorrow", true,
         "2026-03-10T09:30:00+01:00", false, "3", "the unlimited-hearts period ends"},
    };
    const Engine::Culture& before = Engine::Culture::Current();
    // Fixed so that 3/10/2026 reads as the tenth of March on any machine.
    Engine::Culture::SetCurrent("en-US");
    for (const StoredTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Log::ClearCaptured();
        // The quit comes before the store is prepared, because quitting writes the running end
        // time and would overwrite the row's text.
        Quit();
        Prefs::SetInt(Keys::Hearts, 3);
        // Both keys are removed so that the row's text is the only end time the launch finds, with
        // nothing left over from the row before.
        Prefs::DeleteKey(Keys::RefillTimer);
        Prefs::DeleteKey(Keys::InfinityTimer);
        Prefs::SetString(c.key, c.text);
        Relaunch();

        EXPECT_EQ(Prefs::HasKey(Keys::RefillTimer), c.refillKeyAfter);
        EXPECT_EQ(Prefs::GetString(Keys::RefillTimer), c.refillTextAfter);
        EXPECT_EQ(Prefs::HasKey(Keys::InfinityTimer), c.infinityKeyAfter);
        EXPECT_EQ(HeartsAndBoostersTest::TextOf(lives->livesTxt), c.livesLabel);
        // Checks both directions: an unreadable text must be reported, and a readable one must
        // cause no such line.
        EXPECT_EQ(Logged("Hearts: stored"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
    // Puts back the culture the test found, since it would otherwise carry over into later tests.
    Engine::Culture::SetCurrent(before);
}
