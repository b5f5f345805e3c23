// The game controller: start-up settings and the shipped level records, the party-plane question,
// the economy mode from the remote record, the booster counters, the stored progress, and the controls
// rule's saved input modes across pauses.
#include "game/tests/GameStatesTestObjects.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"

#include <gmock/gmock.h>

#include <numeric>
#include <stdexcept>
#include <vector>

using Keys = CabinoraGameConstants::Prefs;
using Remote = KvFirebaseRemoteEvent<CabinoraGameData>;

namespace {

// Tests here drive the controller through its static functions, event records and stored
// preferences, then read the result from its getters, the input switches or the engine settings.
// The base fixture supplies the controller and the Enter helper, which moves scene, level and
// interface states together. Records take effect during the call, so the tests check results
// without stepping frames. Announced collects economy changes for the test that subscribes it, and
// TearDown takes it off the static event again.
class CabinoraGameControllerTest : public GameStatesTest::Fixture {
public:
    // Public because each test is a derived class that takes this address through the base class
    // name, which C++ refuses for a protected member.
    void Announced(GameEconomy economy) { announced.push_back(economy); }

protected:
    void TearDown() override {
        // The event is static and outlives the fixture, so a handler left on it would be called on
        // a destroyed object. This also runs after tests that did not subscribe, so removing an
        // absent handler has to be harmless.
        CabinoraGameController::OnGameEconomySet.Remove(this, &CabinoraGameControllerTest::Announced);
        GameStatesTest::Fixture::TearDown();
    }
    std::vector<GameEconomy> announced;
};

TEST_F(CabinoraGameControllerTest, StartUpSetsTheFrameRateKeepsTheScreenOnAndLoadsTheShippedLevels) {
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 300);
    EXPECT_EQ(Engine::Application::SleepTimeoutSetting(), -1);
    std::vector<int> ids;
    for (const auto& level : controller->LevelsData())
        ids.push_back(level->Id());
    std::vector<int> oneToFifty(50);
    std::iota(oneToFifty.begin(), oneToFifty.end(), 1);
    // Comparing the whole list fixes the count, the order and the absence of gaps and duplicates
    // in one step.
    EXPECT_EQ(ids, oneToFifty) << "the shipped records, in file-name order";
    EXPECT_FALSE(Logged("Level asset"));
    EXPECT_EQ(controller->MinLevel(), 30);
    EXPECT_EQ(controller->MaxLevel(), 50);
}

// A negative storedLevel stands for no stored progress at all; asked is the level in question and
// party the expected answer.
struct PartyCase {
    const char* name;
    int storedLevel;
    int asked;
    bool party;
};

// The answer depends on the record of the asked level and on the player's own progress. Level 3 is
// a party level at progress 50 but not at 60, so the last designed level, 50, still counts as
// inside. An unknown level such as 99 gives false, not an error.
TEST_F(CabinoraGameControllerTest, PartyPlaneLookup) {
    // The shipped level 3 flies the party plane; 1 and 2 do not.
    const PartyCase cases[] = {
        {"party level", 10, 3, true},
        {"normal level", 10, 1, false},
        {"no such record", 10, 99, false},
        {"at the last designed level", 50, 3, true},
        {"past the designed levels", 60, 3, false},
        {"progress absent", -1, 3, true},
    };
    for (const PartyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before stored 60, which would make the answer false if the key were not deleted
        // here.
        if (c.storedLevel < 0)
            Engine::Prefs::DeleteKey(Keys::CurrentLevelNumber);
        else
            Engine::Prefs::SetInt(Keys::CurrentLevelNumber, c.storedLevel);
        EXPECT_EQ(CabinoraGameController::IsPartyLevel(c.asked), c.party);
    }
}

TEST_F(CabinoraGameControllerTest, PartyQuestionWithNobodyListeningIsFalse) {
    // Destroyed at once, not at the end of a frame, so the controller is already gone when the
    // question is asked. Level 3 would otherwise answer true.
    Engine::DestroyImmediate(&controller->GetGameObject());
    EXPECT_FALSE(CabinoraGameController::IsPartyLevel(3));
}

// Every record that is set is announced, even when the mode stays the same, so listeners must cope
// with repeats.
TEST_F(CabinoraGameControllerTest, RemoteRecordSwitchesTheEconomyAndAnnouncesEachTime) {
    CabinoraGameController::OnGameEconomySet.Add(this, &CabinoraGameControllerTest::Announced);
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::AdsDriven);

    CabinoraGameData iap;
    iap.iapDrivenEconomy = true;
    Remote::SetGameData(iap);
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::IAPDriven);

    // A fetch request carries no new data: the mode stays, and the final list has no entry for it.
    Remote::FetchData();
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::IAPDriven);

    Remote::SetGameData(CabinoraGameData{});
    Remote::SetGameData(CabinoraGameData{});
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::AdsDriven);
    // Three records were set, giving three entries; the last two are equal because the default
    // record was sent twice.
    EXPECT_THAT(announced, ::testing::ElementsAre(GameEconomy::IAPDriven, GameEconomy::AdsDriven,
                                                  GameEconomy::AdsDriven));
}

// The value 7 matches no handled kind. The exception has to travel through the event manager to
// whoever raised the record, and the economy mode must be untouched.
TEST_F(CabinoraGameControllerTest, UnknownRemoteKindIsAnOutOfRangeError) {
    Remote record;
    record.Event = static_cast<KvFirebaseRemoteEvents>(7);
    EXPECT_THROW(Korvane::Tools::Events::KvEventManager::TriggerEvent(record), std::out_of_range);
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::AdsDriven);
}

TEST_F(CabinoraGameControllerTest, BoosterCountersCountAndReset) {
    CabinoraGameController::AddFreezePowerUpCount();
    CabinoraGameController::AddFreezePowerUpCount();
    CabinoraGameController::AddJumpPowerUpCount();
    CabinoraGameController::AddExpandPowerUpCount();
    EXPECT_EQ(CabinoraGameController::FreezePowerUpUsedCount(), 2);
    // Resetting one booster must leave the others alone: freeze was 2 and expand 1 before this
    // call, and expand is still 1 after it.
    CabinoraGameController::ResetJumpPowerUpUsed();
    EXPECT_EQ(CabinoraGameController::JumpPowerUpUsedCount(), 0);
    EXPECT_EQ(CabinoraGameController::ExpandPowerUpUsedCount(), 1);
    CabinoraGameController::ResetAllPowerUpsCount();
    EXPECT_EQ(CabinoraGameController::FreezePowerUpUsedCount(), 0);
    EXPECT_EQ(CabinoraGameController::ExpandPowerUpUsedCount(), 0);
}

// Absent levels read as 0 but an absent attempt reads as 1, since the first try counts.
TEST_F(CabinoraGameControllerTest, StoredProgressKeysAndTheirAbsentValues) {
    EXPECT_EQ(CabinoraGameController::CurrentLevelNumber(), 0);
    EXPECT_EQ(CabinoraGameController::CurrentLevel(), 0);
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
    CabinoraGameController::AddLevelAttempt();
    CabinoraGameController::AddLevelAttempt();
    CabinoraGameController::SetCurrentLevel(37);
    // Counting starts from the absent value, so two additions give 1 + 2 = 3. The keys are spelled
    // out as text so that a renamed key, which would lose players' stored progress, fails here.
    EXPECT_EQ(Engine::Prefs::GetInt("LevelAttempt"), 3);
    EXPECT_EQ(Engine::Prefs::GetInt("ActualLevel"), 37);
    CabinoraGameController::ResetLevelAttempts();
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
}

// Listeners run before the clock changes: on pause they still see scale 1, on resume still 0. Code
// that reads the time scale in this callback depends on that order.
TEST_F(CabinoraGameControllerTest, PauseRecordCallsBackBeforeTheTimeScaleChanges) {
    std::vector<std::pair<bool, float>> seen;
    const auto token = CabinoraGameController::OnGamePause.Add(
        [&](bool p) { seen.emplace_back(p, Engine::Time::TimeScale()); });
    CabinoraGameControllerEvent::LevelPause(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    CabinoraGameControllerEvent::LevelPause(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, float>>{{true, 1.0f}, {false, 0.0f}}));
    // The lambda holds a reference to the local list, so it has to come off the static event
    // before the test returns.
    CabinoraGameController::OnGamePause.Remove(token);
}

TEST_F(CabinoraGameControllerTest, PrivacyRecordOpensTheLink) {
    controller->privacyPolicy = "https://example.org/privacy";
    Engine::Application::ClearOpenedUrls();
    CabinoraGameControllerEvent::OpenPrivacyPolicy();
    EXPECT_THAT(Engine::Application::OpenedUrls(), ::testing::ElementsAre("https://example.org/privacy"));
}

// No input mode is chosen here; entering a progressing level is enough to turn on press-hold as
// the default, and it is saved as the last mode.
TEST_F(CabinoraGameControllerTest, RestoreWithNothingSavedTurnsPressHoldOnAndRemembersIt) {
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    EXPECT_TRUE(KvClickToHold::GetIsEnabled());
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    EXPECT_TRUE(controller->LastClickToHoldControlState());
    EXPECT_FALSE(controller->ControlsDisabled());
}

TEST_F(CabinoraGameControllerTest, TapModeSurvivesAPauseAndASecondPopUpSavesNothingNew) {
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    CabinoraGameControllerEvent::EnableClickToSelectControls();
    EXPECT_TRUE(KvClickToSelect::GetIsEnabled());
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());

    // The first pop-up saves the tap mode and switches both inputs off. The second arrives when
    // both are already off; saving again would store off for both and lose the player's choice.
    StatesHandlerEvent::SetUIState(UIStates::Settings);
    StatesHandlerEvent::SetUIState(UIStates::HeartRefill);
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    EXPECT_TRUE(controller->LastClickToSelectControlState());
    EXPECT_FALSE(controller->LastClickToHoldControlState());

    // Going back to gameplay brings back the saved mode, not the press-hold default.
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    EXPECT_TRUE(KvClickToSelect::GetIsEnabled());
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());

    // The two modes exclude each other, so choosing one must also turn the other off.
    CabinoraGameControllerEvent::EnableClickToHoldControls();
    EXPECT_TRUE(KvClickToHold::GetIsEnabled());
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
}

// While the level is loading, a switch request is dropped entirely: it is not remembered for later
// either, as the last check shows.
TEST_F(CabinoraGameControllerTest, InputSwitchesOutsideAProgressingLevelChangeNothing) {
    StatesHandlerEvent::SetLevelState(LevelStates::Load);
    CabinoraGameControllerEvent::EnableClickToHoldControls();
    CabinoraGameControllerEvent::EnableClickToSelectControls();
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    EXPECT_FALSE(controller->LastClickToHoldControlState());
}

// Two separate things are restored: the disabled flag clears anywhere, but an input mode comes
// back only while a level is in progress.
TEST_F(CabinoraGameControllerTest, RestoreOutsideProgressClearsTheSwitchOffButLeavesInputsOff) {
    StatesHandlerEvent::SetUIState(UIStates::Settings);
    ASSERT_TRUE(controller->ControlsDisabled());
    CabinoraGameControllerEvent::RestoreControls();
    EXPECT_FALSE(controller->ControlsDisabled());
    EXPECT_FALSE(KvClickToHold::GetIsEnabled());
}

} // namespace
