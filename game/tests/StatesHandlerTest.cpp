// The game states: what each combination does to the time scale and the press-hold input, the log
// line of an interface change, and the change callback that every record fires.
#include "game/tests/GameStatesTestObjects.h"

#include "engine/core/Time.h"
#include "engine/util/EnumNames.h"

namespace {

// Drives the game states through the StatesHandlerEvent setters and reads the outcome from
// StatesHandler's statics, the engine's time scale, the two input switches and the log. The state
// is shared and static, so the tests lean on the fixture to begin each one with MainMenu as the
// interface state. The last test needs none of this, since it checks just the enum numbers and
// names.
class StatesHandlerTest : public GameStatesTest::Fixture {};

// One row of the table: the three states to enter, then the time scale and press-hold switch they
// must lead to. The name goes into the failure trace.
struct StatesCase {
    const char* name;
    SceneStates scene;
    LevelStates level;
    UIStates ui;
    float timeScale;
    bool pressHoldOn;
};

// The rows pin two rules. Time stops when a level in progress in the gameplay scene has an
// interface state other than Gameplay in front; press-hold is on when all three agree, as in the
// first row. Change any one of the three and the hold goes off, while the scale stays 1 unless it
// is a pop-up over the running level.
TEST_F(StatesHandlerTest, StatesTable) {
    using enum UIStates;
    const StatesCase cases[] = {
        {"level running", SceneStates::Gameplay, LevelStates::Progress, Gameplay, 1.0f, true},
        {"settings over a running level", SceneStates::Gameplay, LevelStates::Progress, Settings, 0.0f,
         false},
        {"time-out panel", SceneStates::Gameplay, LevelStates::Progress, TimeOut, 0.0f, false},
        {"booster tutorial", SceneStates::Gameplay, LevelStates::Progress, JumpTutorial, 0.0f, false},
        {"gray-seat pop-up", SceneStates::Gameplay, LevelStates::Progress, GraySeatPopup, 0.0f, false},
        {"level built, waiting for Play", SceneStates::Gameplay, LevelStates::Start, Gameplay, 1.0f, false},
        {"loading level behind a pop-up", SceneStates::Gameplay, LevelStates::Load, Settings, 1.0f, false},
        {"level won", SceneStates::Gameplay, LevelStates::End, LevelComplete, 1.0f, false},
        {"level ended, gameplay in front", SceneStates::Gameplay, LevelStates::End, Gameplay, 1.0f, false},
        {"menu scene with a level in progress", SceneStates::UI, LevelStates::Progress, Gameplay, 1.0f,
         false},
        {"menu scene, settings", SceneStates::UI, LevelStates::Progress, Settings, 1.0f, false},
        {"main menu", SceneStates::UI, LevelStates::Load, MainMenu, 1.0f, false},
    };
    for (const StatesCase& c : cases) {
        // Names the row in a failure message; the checks below are EXPECTs, so one bad row does
        // not hide the later ones.
        SCOPED_TRACE(c.name);
        // Start every row from the menu with the inputs off, as after a return to the menu.
        Enter(SceneStates::UI, LevelStates::Load, MainMenu);
        // 0.5 is neither of the expected scales, so a row that wants 1 passes only if entering its
        // states really writes the scale.
        Engine::Time::SetTimeScale(0.5f);
        Enter(c.scene, c.level, c.ui);
        EXPECT_EQ(Engine::Time::TimeScale(), c.timeScale);
        EXPECT_EQ(KvClickToHold::GetIsEnabled(), c.pressHoldOn);
        EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    }
}

TEST_F(StatesHandlerTest, SettingsDuringALevelPausesAndClosingResumes) {
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    StatesHandlerEvent::SetUIState(UIStates::Settings);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
    EXPECT_EQ(StatesHandler::LastUiState(), UIStates::Gameplay);
    // This clock runs on scaled time, so 30 frames at scale 0 add exactly nothing and the doubles
    // can be compared for equality.
    const double before = Engine::Time::TimeSinceStart();
    Frames(30);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), before);

    // Closing a pop-up is just recording the previous interface state again. The argument is read
    // before the call, so it is still Gameplay here.
    StatesHandlerEvent::SetUIState(StatesHandler::LastUiState());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(KvClickToHold::GetIsEnabled());
}

TEST_F(StatesHandlerTest, InterfaceChangeLogsBothNames) {
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    EXPECT_TRUE(
        Logged("States: ==> Current State: Gameplay :::::: Last State: MainMenu", Engine::LogLevel::Info));
    StatesHandlerEvent::SetUIState(UIStates::FreezeTutorial);
    EXPECT_TRUE(Logged("States: ==> Current State: FreezeTutorial :::::: Last State: Gameplay",
                       Engine::LogLevel::Info));
    EXPECT_EQ(StatesHandler::UiState(), UIStates::FreezeTutorial);
    EXPECT_EQ(StatesHandler::LastUiState(), UIStates::Gameplay);
}

TEST_F(StatesHandlerTest, EveryRecordFiresTheChangeCallbackEvenWithoutAChange) {
    int calls = 0;
    // The lambda holds a reference to the local counter, while the callback list is static and
    // outlives the test, hence the Remove at the end.
    const auto token = StatesHandler::OnStateChange.Add([&] { ++calls; });
    StatesHandlerEvent::SetLevelState(LevelStates::Load);
    StatesHandlerEvent::SetSceneState(SceneStates::UI);
    EXPECT_EQ(calls, 2);

    // The interface is MainMenu already. Recording it again still fires the callback, logs, and
    // makes the last state equal to the current one.
    StatesHandlerEvent::SetUIState(UIStates::MainMenu);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(StatesHandler::LastUiState(), UIStates::MainMenu);
    EXPECT_TRUE(
        Logged("States: ==> Current State: MainMenu :::::: Last State: MainMenu", Engine::LogLevel::Info));
    StatesHandler::OnStateChange.Remove(token);
}

TEST_F(StatesHandlerTest, LevelAndSceneRecordsStoreOnlyTheirOwnState) {
    StatesHandlerEvent::SetUIState(UIStates::Settings);
    StatesHandlerEvent::SetLevelState(LevelStates::Progress);
    StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Settings);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    EXPECT_EQ(StatesHandler::SceneState(), SceneStates::Gameplay);
    // Still the state from before Settings: the level and scene records did not shift the
    // interface history, or this would read Settings.
    EXPECT_EQ(StatesHandler::LastUiState(), UIStates::MainMenu);
}

TEST(StatesNames, NumbersAndNamesOfTheInterfaceStates) {
    EXPECT_EQ(static_cast<int>(UIStates::TrophyLeague), 4);
    EXPECT_EQ(static_cast<int>(UIStates::TimeOut), 9);
    EXPECT_EQ(static_cast<int>(UIStates::FreezeTutorial), 13);
    EXPECT_EQ(static_cast<int>(UIStates::GraySeatPopup), 16);
    EXPECT_EQ(Engine::EnumName(UIStates::GraySeatPopup), "GraySeatPopup");
    // No enumerator has the value 3, so the name falls back to the digits.
    EXPECT_EQ(Engine::EnumName(static_cast<UIStates>(3)), "3");
    EXPECT_EQ(Engine::EnumName(LevelStates::Progress), "Progress");
    EXPECT_EQ(Engine::EnumName(SceneStates::UI), "UI");
}

} // namespace
