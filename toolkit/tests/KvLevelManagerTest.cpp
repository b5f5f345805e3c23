// The toolkit level life: the load behind the fade, the home-screen choice by the flags and the one-shot
// statics, the start with and without the versus screen, the single end with its delayed rewards and
// panels, the button reactions, scaled waits, and what happens when scene pieces are missing.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvForceHomeScreenSwitch.h"
#include "toolkit/shared/level_manager/KvForceSelectionScreenSwitch.h"
#include "toolkit/shared/level_manager/KvLevelStateEvent.h"
#include "toolkit/shared/level_manager/KvOnLevelComplete.h"
#include "toolkit/shared/misc/KvPointsEvent.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUIEvent.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManagerEvent.h"
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/RecordSpy.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using KvTest::Press;
using KvTest::RecordSpy;
using KvTest::TestLevelManager;
using Scene = KvTest::ToolkitLevelObjects<>;

// Reduces the recorded events to their states in the order received, so that a test can compare a
// whole sequence and catch repeated or extra announcements as well as missing ones.
std::vector<KvLevelState> States(const RecordSpy<KvLevelStateEvent>& spy) {
    std::vector<KvLevelState> states;
    for (const KvLevelStateEvent& e : spy.records)
        states.push_back(e.State);
    return states;
}

// Attempt count, forces and end events are static on KvLevelManager, so the fixture resets that
// state on both sides of a test.
class KvLevelManagerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetLevelManagerStatics();
    }
    void TearDown() override {
        ResetLevelManagerStatics();
        EngineFixture::TearDown();
    }
};

// The home-screen choice ---------------------------------------------------------------------------

enum class Force { None, HomeScreen, Selection, Veto };

// One combination of flags and force, with the expected answer for two loads in a row. firstPlays
// and secondPlays say whether play begins without a press on Play.
struct HomeRow {
    const char* name;
    bool directGameplay;
    bool nonRepeatable;
    Force force;
    bool firstPlays;
    bool secondPlays;
};

class KvLevelManagerHomeScreenTest : public KvLevelManagerTest,
                                     public ::testing::WithParamInterface<HomeRow> {
protected:
    // One level scene per load, as a toolkit game reloads its level scene.
    void SetUp() override {
        KvLevelManagerTest::SetUp();
        // The scene is built inside the load, so the flags are set on the new level before any
        // frame runs and its start routine sees them. Assigning to scene releases the previous
        // helper only after the new one has been built.
        Engine::SceneManager::Register("ToolkitLevel", [this] {
            scene = std::make_unique<Scene>();
            scene->level->directGameplay = GetParam().directGameplay;
            scene->level->nonRepeatableHomeScreen = GetParam().nonRepeatable;
            // The veto belongs to the level object and is set again on each load, unlike the two
            // forces, which are static and have to be set before the scene is loaded.
            scene->level->vetoAutoStart = GetParam().force == Force::Veto;
        });
    }

    // Loads the level scene with the row's force set beforehand; true when play started by itself.
    bool Load(const char* which) {
        SCOPED_TRACE(which);
        if (GetParam().force == Force::HomeScreen)
            KvLevelManager::SetForceHomeScreen(true);
        if (GetParam().force == Force::Selection)
            KvLevelManager::SetForceOpenCharacterSelection(true);
        // The spy must exist before the load, because the request to open the character selection
        // is sent while the level starts up.
        RecordSpy<KvCharacterSelectionUIEvent> selection;
        Engine::SceneManager::LoadScene("ToolkitLevel");
        // The load step comes about 2 seconds after the start, so 2.2 seconds is enough for an
        // automatic start to have happened and for a waiting menu to be distinguishable from it.
        Seconds(2.2);
        const bool plays = scene->level->LevelState() == KvLevelState::Progress;
        EXPECT_EQ(scene->MenuShown(), !plays);
        // The forces and the restart mark are good for one load: whichever way the level went,
        // they must be cleared by now, or they would leak into the next load.
        EXPECT_FALSE(KvLevelManager::ForceHomeScreen());
        EXPECT_FALSE(KvLevelManager::ForceOpenCharacterSelection());
        EXPECT_FALSE(KvLevelManager::RestartTriggered());
        // Only a forced selection opens the character panel, and it does so once. The total number
        // of records is compared too, so that a stray Disable would also fail the row.
        const int opened = GetParam().force == Force::Selection ? 1 : 0;
        EXPECT_EQ(selection.Count(KvCharacterSelectionUIEvents::Enable), opened);
        EXPECT_EQ(static_cast<int>(selection.records.size()), opened);
        // A level that waited is started by hand. This matters for the second load as well, since
        // nonRepeatableHomeScreen counts from the first Play, not from the first load.
        if (!plays)
            Press(*scene->play);
        EXPECT_EQ(scene->level->LevelState(), KvLevelState::Progress);
        return plays;
    }

    std::unique_ptr<Scene> scene;
};

TEST_P(KvLevelManagerHomeScreenTest, FirstAndSecondLoadOfARun) {
    // The mark is set before both loads so that Load can check it gets cleared. Take the row Once:
    // the first load waits, Load presses Play, and the second load then plays by itself. In
    // OnceForcedHome the force is set again before the second load, so that one waits too.
    KvLevelManager::SetRestartTriggered(true);
    EXPECT_EQ(Load("first load"), GetParam().firstPlays);
    KvLevelManager::SetRestartTriggered(true);
    EXPECT_EQ(Load("second load"), GetParam().secondPlays);
}

// directGameplay starts every load; without it, nonRepeatableHomeScreen lets every load after the first
// Play start by itself unless something forced the home screen for that load.
INSTANTIATE_TEST_SUITE_P(
    Flags, KvLevelManagerHomeScreenTest,
    ::testing::Values(HomeRow{"Direct", true, false, Force::None, true, true},
                      HomeRow{"DirectForcedHome", true, false, Force::HomeScreen, true, true},
                      HomeRow{"DirectForcedSelection", true, false, Force::Selection, true, true},
                      HomeRow{"DirectVetoed", true, false, Force::Veto, true, true},
                      HomeRow{"DirectNonRepeatable", true, true, Force::None, true, true},
                      HomeRow{"DirectNonRepeatableForcedHome", true, true, Force::HomeScreen, true, true},
                      HomeRow{"DirectNonRepeatableForcedSelection", true, true, Force::Selection, true, true},
                      HomeRow{"DirectNonRepeatableVetoed", true, true, Force::Veto, true, true},
                      HomeRow{"Always", false, false, Force::None, false, false},
                      HomeRow{"AlwaysForcedHome", false, false, Force::HomeScreen, false, false},
                      HomeRow{"AlwaysForcedSelection", false, false, Force::Selection, false, false},
                      HomeRow{"AlwaysVetoed", false, false, Force::Veto, false, false},
                      HomeRow{"Once", false, true, Force::None, false, true},
                      HomeRow{"OnceForcedHome", false, true, Force::HomeScreen, false, false},
                      HomeRow{"OnceForcedSelection", false, true, Force::Selection, false, false},
                      HomeRow{"OnceVetoed", false, true, Force::Veto, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The timeline -------------------------------------------------------------------------------------

TEST_F(KvLevelManagerTest, DefaultTimelineLoadsBehindTheFadeAndWaitsForPlay) {
    // Declared before the scene so that the Start announcement cannot be missed.
    RecordSpy<KvLevelStateEvent> states;
    Scene s;
    Frames(1);
    EXPECT_TRUE(s.FadeShown());
    EXPECT_FLOAT_EQ(s.FadeAlpha(), 1.0f);
    EXPECT_EQ(States(states), (std::vector{KvLevelState::Start}));

    // Together with the frame above this stays just short of the 2 second load wait; the next 0.1
    // seconds crosses it. The pair pins the moment of the change to a narrow window.
    Seconds(1.95);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Start);
    Seconds(0.1);
    EXPECT_EQ(States(states), (std::vector{KvLevelState::Start, KvLevelState::Load}));
    EXPECT_TRUE(s.FadeShown());
    EXPECT_LT(s.FadeAlpha(), 1.0f) << "the fade-out has begun";
    Seconds(0.5);
    EXPECT_FALSE(s.FadeShown()) << "the finished fade-out hides the panel";
    EXPECT_TRUE(s.MenuShown()) << "the home screen waits for Play";

    Press(*s.play);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Progress);
    EXPECT_FALSE(s.MenuShown());
    // A second Play during play (the menu's button is hidden now; another one, say) starts a second
    // start routine, which announces Progress again.
    Frames(1);
    // The event is raised directly, without going through the button, so it reaches the level
    // manager even though the menu is hidden.
    KvUIButtonEvent::Triggered(s.play);
    EXPECT_EQ(States(states), (std::vector{KvLevelState::Start, KvLevelState::Load, KvLevelState::Progress,
                                           KvLevelState::Progress}));
}

// Listens to both event types with one object, so that versus and progress marks land in a single
// list and their order relative to each other can be checked. The other level states are left out.
struct Timeline : KvTest::RecordSpy<KvVersusScreenManagerEvent>, KvTest::RecordSpy<KvLevelStateEvent> {
    std::vector<std::pair<std::string, double>> marks;
    void OnKvEvent(KvVersusScreenManagerEvent e) override {
        marks.emplace_back(e.Event == KvVersusScreenManagerEvents::Enable ? "versus on" : "versus off",
                           Engine::Time::TimeSinceStart());
    }
    void OnKvEvent(KvLevelStateEvent e) override {
        if (e.State == KvLevelState::Progress)
            marks.emplace_back("progress", Engine::Time::TimeSinceStart());
    }
};

TEST_F(KvLevelManagerTest, VersusScreenShowsForItsTimeBetweenFadesBeforePlay) {
    Scene s;
    s.level->SetShowVersusScreen(true);
    // Long enough for the load step and the fade-out after it to finish, so a fade panel seen
    // after the press can only come from Play.
    Seconds(2.6);
    Timeline timeline;
    // Read before the press. The clock does not move until time is advanced, so the versus screen
    // opening at once shows up as a difference of zero.
    const double play = Engine::Time::TimeSinceStart();
    Press(*s.play);
    EXPECT_TRUE(s.FadeShown());
    EXPECT_FLOAT_EQ(s.FadeAlpha(), 1.0f) << "opaque at once, then fading out";
    EXPECT_TRUE(s.MenuShown()) << "the menu stays until the versus screen is over";
    // The first fade-out is practically over after a second, which leaves the versus screen in
    // clear view before the next fade begins.
    Seconds(1.0);
    EXPECT_LT(s.FadeAlpha(), 0.01f);
    Seconds(1.1); // 2.1 s: fading in again
    EXPECT_TRUE(s.FadeShown());
    EXPECT_GT(s.FadeAlpha(), 0.0f);
    Seconds(0.5); // 2.6 s: the versus screen went, the fade is going out
    ASSERT_EQ(timeline.marks.size(), 3u);
    EXPECT_EQ(timeline.marks[0].first, "versus on");
    EXPECT_NEAR(timeline.marks[0].second - play, 0.0, 1e-6);
    EXPECT_EQ(timeline.marks[1].first, "versus off");
    // The versus screen goes 2.5 seconds after Play; the tolerance of 0.02 allows for the step
    // landing on a frame boundary.
    EXPECT_NEAR(timeline.marks[1].second - play, 2.5, 0.02);
    EXPECT_EQ(timeline.marks[2].first, "progress");
    // Exact equality is intended: both events are sent in the same frame and so read the same
    // clock value. Any wait between them would separate the two times.
    EXPECT_EQ(timeline.marks[2].second, timeline.marks[1].second);
    EXPECT_FALSE(s.MenuShown());
    EXPECT_LT(s.FadeAlpha(), 1.0f);
    // Now 3.1 seconds after Play, by when the second fade-out has finished and hidden its panel.
    Seconds(0.5);
    EXPECT_FALSE(s.FadeShown());
}

// Confirming a character ---------------------------------------------------------------------------

TEST_F(KvLevelManagerTest, ConfirmingACharacterClosesItsPanelAndPlaysUnlessTheLevelHasEnded) {
    // Matched by exact class; the class is final, so nothing derived from it can pass for it.
    static_assert(std::is_final_v<KvSelectCharacterButton>);
    Scene s;
    Seconds(2.1);
    RecordSpy<KvCharacterSelectionUIEvent> selection;
    // A different kind of character button, used to show that the level reacts to the confirming
    // type and not to just any button press.
    auto* load = KvTest::MakeButton<KvLoadCharacterButton>("Load", nullptr);
    auto* confirm = KvTest::MakeButton<KvSelectCharacterButton>("Confirm", nullptr);

    Press(*load);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Load) << "another character button does not play";
    EXPECT_TRUE(selection.records.empty());

    Press(*confirm);
    EXPECT_EQ(selection.Count(KvCharacterSelectionUIEvents::Disable), 1);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Progress);
    EXPECT_FALSE(s.MenuShown());

    s.level->LevelComplete();
    // Drops the Disable sent by the first confirmation, so an empty list afterwards speaks for the
    // second press alone.
    selection.records.clear();
    Press(*confirm);
    EXPECT_TRUE(selection.records.empty()) << "ignored once the level has ended, as Play is";
    EXPECT_EQ(s.level->LevelState(), KvLevelState::End);
}

// The end ------------------------------------------------------------------------------------------

TEST_F(KvLevelManagerTest, ALevelEndsOnceAndPaysAfterTheDelay) {
    Scene s;
    Seconds(2.1);
    Press(*s.play);
    int completed = 0;
    int failed = 0;
    KvLevelManager::onLevelComplete.Add([&] { ++completed; });
    KvLevelManager::onLevelFailed.Add([&] { ++failed; });
    RecordSpy<KvLevelStateEvent> states;
    RecordSpy<KvPointsEvent> points;
    // Setting the balance sends a points event of its own. It is cleared so that the single record
    // expected later is the reward.
    KvGameManager::SetPoints(5);
    points.records.clear();

    // The first call decides the outcome. The repeat, the failure and the draw that follow find
    // the level already ended, so there is one End, one completion and no failure.
    s.level->LevelComplete();
    s.level->LevelComplete();
    s.level->LevelFailed();
    s.level->LevelDraw();
    EXPECT_EQ(States(states), (std::vector{KvLevelState::End}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);

    // A Play during the end (from a button still on screen) would start the level again and let the
    // next completion pay twice: it does nothing.
    KvUIButtonEvent::Triggered(s.play);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::End);
    s.level->LevelComplete();
    EXPECT_EQ(states.records.size(), 1u);
    EXPECT_EQ(completed, 1);

    // The callbacks have already run, but the win count and the panel wait about 2 seconds:
    // nothing yet at 1.95, both done at 2.05.
    Seconds(1.95);
    EXPECT_EQ(KvGameManager::WinCount(), 0);
    EXPECT_FALSE(s.complete->GetGameObject().ActiveSelf());
    Seconds(0.1);
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    // The starting balance of 5 plus the level's reward of 10. A second payout would show as 25.
    EXPECT_EQ(KvGameManager::Points(), 15);
    ASSERT_EQ(points.records.size(), 1u);
    EXPECT_EQ(points.records[0].Points, 15);
    EXPECT_TRUE(s.complete->GetGameObject().ActiveSelf());
    EXPECT_FALSE(s.failed->GetGameObject().ActiveSelf());
    EXPECT_FALSE(s.draw->GetGameObject().ActiveSelf());
    // Leaves time for a second end routine, had one been started by the repeated calls, to reach
    // its own payout.
    Seconds(3.0);
    EXPECT_EQ(KvGameManager::WinCount(), 1) << "one routine";
    EXPECT_EQ(ErrorLines(), "");
}

// Failure and draw take the same course and use the same panel type, so one loop covers both. What
// differs is the static event, the method called and the panel opened.
TEST_F(KvLevelManagerTest, FailureAndDrawOpenTheirPanelThenCountAnAttempt) {
    struct Row {
        const char* name;
        bool draw;
    };
    for (const Row row : {Row{"failed", false}, Row{"draw", true}}) {
        SCOPED_TRACE(row.name);
        // The attempt count is static and stands at 2 or has been reset by Next when a pass ends,
        // so each pass sets up its own starting point.
        ResetLevelManagerStatics();
        Scene s;
        int calls = 0;
        (row.draw ? KvLevelManager::onLevelDraw : KvLevelManager::onLevelFailed).Add([&] { ++calls; });
        Seconds(2.1);
        Press(*s.play);
        row.draw ? s.level->LevelDraw() : s.level->LevelFailed();
        // The event fires inside the call, whereas the panel and the attempt count wait: the count
        // is still 1 after 1.95 seconds and becomes 2 by 2.05.
        EXPECT_EQ(calls, 1);
        Seconds(1.95);
        EXPECT_EQ(KvLevelManager::LevelAttempt(), 1);
        Seconds(0.1);
        KvLevelFailedPanel* panel = row.draw ? s.draw : s.failed;
        EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
        EXPECT_EQ(KvLevelManager::LevelAttempt(), 2);
        EXPECT_EQ(KvGameManager::WinCount(), 0);

        // Next belongs to the complete panel, but the level manager hears it from anywhere.
        Press(*s.next);
        // Moving on to the next level puts the count back from 2 to 1.
        EXPECT_EQ(KvLevelManager::LevelAttempt(), 1);
        EXPECT_TRUE(s.FadeShown()) << "the fade-in that covers the scene change";
        // The manager hears buttons from anywhere, so this one has to be gone before the next pass
        // builds another, or both would answer the same press.
        Engine::Destroy(&s.level->GetGameObject());
        Frames(1);
        // The handler holds a reference to calls, which ends with this pass, so it must not stay
        // in a static event.
        KvLevelManager::onLevelDraw.Clear();
        KvLevelManager::onLevelFailed.Clear();
    }
}

TEST_F(KvLevelManagerTest, RestartAndHomeFadeInAndANewManagerCountsFromOne) {
    Scene s;
    // Waits out the load and its fade-out. The check that follows makes sure that a fade panel
    // seen later was brought up by the button.
    Seconds(3.0);
    ASSERT_FALSE(s.FadeShown());
    // The two buttons have different types; the casts give the list a common one.
    for (KvUIButton* button : {static_cast<KvUIButton*>(s.restart), static_cast<KvUIButton*>(s.home)}) {
        // Hides the opaque panel left by the previous button, so that each fade-in is judged on
        // its own and is seen starting from zero.
        s.fade->DisablePanel();
        Press(*button);
        EXPECT_TRUE(s.FadeShown());
        EXPECT_FLOAT_EQ(s.FadeAlpha(), 0.0f) << "a fade-in starts from clear";
        Seconds(0.6);
        EXPECT_FLOAT_EQ(s.FadeAlpha(), 1.0f);
    }
    s.level->LevelFailed();
    Seconds(2.1);
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 2);
    // No frame runs between adding the component and the check, so the count drops from 2 to 1 as
    // the manager is created, not at a later start step.
    Engine::GameObject::Create("Another")->AddComponent<TestLevelManager>();
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 1);
}

TEST_F(KvLevelManagerTest, TimeScaleZeroHoldsTheScaledWaits) {
    Scene s;
    Engine::Time::SetTimeScale(0.0f);
    // Five seconds is well over the 2 second wait, so an unscaled timer would have reached Load by
    // now.
    Seconds(5.0);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Start);
    Engine::Time::SetTimeScale(1.0f);
    Seconds(2.1);
    ASSERT_EQ(s.level->LevelState(), KvLevelState::Load);
    // The same check for the end routine: the level ends before time is stopped, so the delayed
    // reward is pending while the scale is zero. It then needs the usual wait once time runs
    // again.
    Press(*s.play);
    s.level->LevelComplete();
    Engine::Time::SetTimeScale(0.0f);
    Seconds(5.0);
    EXPECT_EQ(KvGameManager::WinCount(), 0);
    EXPECT_FALSE(s.complete->GetGameObject().ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    Seconds(2.1);
    EXPECT_EQ(KvGameManager::WinCount(), 1);
}

TEST_F(KvLevelManagerTest, LoadLevelRunsItsCallbackAtTheLoadStep) {
    Scene s;
    Seconds(2.1);
    // Created after the scene's own load has finished, so only the load requested by hand is
    // recorded.
    RecordSpy<KvLevelStateEvent> states;
    // Stays empty until the callback runs, which tells a callback that has not been called from
    // one that saw the Start state.
    std::optional<KvLevelState> seen;
    s.level->LoadLevel([&] { seen = s.level->LevelState(); });
    EXPECT_EQ(States(states), (std::vector{KvLevelState::Start}));
    EXPECT_FALSE(seen);
    Seconds(2.1);
    // The callback read Load, so the state is changed before the callback is run.
    EXPECT_EQ(seen, KvLevelState::Load);
    // Setting the state directly also announces it, which is why End appears in the recorded list.
    s.level->SetLevelState(KvLevelState::End);
    EXPECT_EQ(States(states), (std::vector{KvLevelState::Start, KvLevelState::Load, KvLevelState::End}));
}

TEST_F(KvLevelManagerTest, TheRelayRunsItsActionWhileActiveAndTheSwitchesSetTheForces) {
    Scene s;
    Seconds(2.1);
    Press(*s.play);
    auto* relay = Engine::GameObject::Create("Relay")->AddComponent<KvOnLevelComplete>();
    int runs = 0;
    relay->onLevelComplete.Add([&] { ++runs; });
    // Off and on again before the level ends. If activation added a subscription without
    // deactivation taking one away, the action would run twice.
    relay->GetGameObject().SetActive(false);
    relay->GetGameObject().SetActive(true);
    s.level->LevelComplete();
    EXPECT_EQ(runs, 1) << "subscribed once, however often it was activated";
    relay->GetGameObject().SetActive(false);
    // The level has already ended and would ignore another LevelComplete, so the static event is
    // invoked directly to test the inactive relay.
    KvLevelManager::onLevelComplete.Invoke();
    EXPECT_EQ(runs, 1);

    auto* home = Engine::GameObject::Create("Home")->AddComponent<KvForceHomeScreenSwitch>();
    auto* selection = Engine::GameObject::Create("Selection")->AddComponent<KvForceSelectionScreenSwitch>();
    // True sets both forces and false takes them back, so a switch can also cancel a request
    // before the next load uses it. The calls go through the base type.
    for (const bool status : {true, false}) {
        static_cast<KvSwitchBase*>(home)->Switch(status);
        static_cast<KvSwitchBase*>(selection)->Switch(status);
        EXPECT_EQ(KvLevelManager::ForceHomeScreen(), status);
        EXPECT_EQ(KvLevelManager::ForceOpenCharacterSelection(), status);
    }
}

// Missing pieces -----------------------------------------------------------------------------------

TEST_F(KvLevelManagerTest, WithoutManagersTheLevelRunsOnAndSaysWhatIsMissing) {
    KvTest::LevelSceneOptions options;
    options.uiManager = false;
    options.gameplayUiManager = false;
    Scene s(options);
    // Counts completions to show that the event reaches its listeners even when there are no
    // panels to open.
    int completed = 0;
    KvLevelManager::onLevelComplete.Add([&] { ++completed; });
    Seconds(2.1);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Load);
    EXPECT_EQ(ErrorLines(), "") << "the load and start routines do without a KvUIManager";
    Press(*s.play);
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Progress);

    s.level->LevelComplete();
    Seconds(2.1);
    EXPECT_EQ(completed, 1);
    // The win is counted although the panel step could only log an error, so a missing manager
    // does not stop the end routine.
    EXPECT_EQ(KvGameManager::WinCount(), 1);
    EXPECT_TRUE(Logged("KvLevelManager needs a KvGameplayUIManager"));

    // Next needs the fade from the KvUIManager. Without it the error is logged, and the attempt
    // count still reads 1 afterwards.
    Press(*s.next);
    EXPECT_TRUE(Logged("KvLevelManager needs a KvUIManager"));
    EXPECT_EQ(KvLevelManager::LevelAttempt(), 1);
}

TEST_F(KvLevelManagerTest, ManagersWithoutTheirPanelsSkipThemWithAnError) {
    Scene s;
    // The managers stay in the scene and only their references are cleared. This is done before
    // any time passes, so the load step already finds the fade panel missing.
    s.ui->mainMenu = nullptr;
    s.ui->fadePanel = nullptr;
    s.panels->levelCompletePanel = nullptr;
    Seconds(2.1);
    EXPECT_TRUE(Logged("KvUIManager has no fadePanel"));
    Press(*s.play);
    EXPECT_TRUE(Logged("KvUIManager has no mainMenu"));
    EXPECT_EQ(s.level->LevelState(), KvLevelState::Progress);
    s.level->LevelComplete();
    Seconds(2.1);
    EXPECT_TRUE(Logged("KvGameplayUIManager has no levelCompletePanel"));
    // As with missing managers, the missing panel is skipped and the routine still reaches the win
    // count.
    EXPECT_EQ(KvGameManager::WinCount(), 1);
}

} // namespace
