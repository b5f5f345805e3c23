// The level flow: which level the stored progress builds (and what a missing record turns into), the
// set-up's clock and announcements, the Play and give-up buttons, and the two ends of a level, each
// of which runs once.
#include "game/tests/LaunchStates.h"
#include "game/tests/SeatBlockTestObjects.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/dressing/AirplaneHolderEvent.h"
#include "game/scripts/dressing/TutorialHandEvent.h"
#include "game/scripts/interface/GiveUpButton.h"
#include "game/scripts/interface/PlayButton.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/LevelHandlerEvent.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/UiControllerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"

#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

using Prefs = CabinoraGameConstants::Prefs;

namespace {

// Appends the record's name to a shared list, to check the order of what a step raises.
template <class Record> class OrderSpy : public Korvane::Tools::Events::IKvEventListener<Record> {
public:
    // The list is held by reference and must outlive the spy. The tests declare it first, so it is
    // destroyed last.
    OrderSpy(std::vector<std::string>& list, std::string name) : _list(list), _name(std::move(name)) {
        Korvane::Tools::Events::KvEventManager::AddListener<Record>(this);
    }
    ~OrderSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<Record>(this); }
    OrderSpy(const OrderSpy&) = delete;
    OrderSpy& operator=(const OrderSpy&) = delete;
    // Adds the name for each record of its type, whichever event it carries, so one extra raise
    // already breaks an expected order.
    void OnKvEvent(Record) override { _list.push_back(_name); }

private:
    std::vector<std::string>& _list;
    std::string _name;
};

// Level records whose row count is their id, so the grid manager's size tells which one was built.
constexpr int kIds[] = {1, 2, 3, 5, 30, 31, 32, 40, 49, 50};

// Writes small level records to a scratch folder and lets the real controller and level handler
// build from them. Progress goes in through the stored preferences, and the result is read from
// the grid's size, the states and the raised records.
class LevelHandlerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These statics, and the passenger counts and booster flag below, keep their values
        // between tests in one process, so each is put back by hand.
        ResetStatesToLaunch();
        LevelHandler::SetTotalPassengers(0);
        LevelHandler::SetPassengersOnSeat(0);
        InteractiveComponents::BoosterController::SetCanUseBoosters(false);
        // Must come before the controller is made, since it reads the records from this root at
        // that moment.
        Engine::Assets::SetRoot(folder.Path());
        folder.Write("Passengers/Blue.json",
                     R"({"passengerInfo": {"color": 1, "passengerPrefab": "Passenger"}})");
        for (int id : kIds)
            WriteLevel(id, 2, 60);
        Engine::GameObject::Create("States")->AddComponent<StatesHandler>();
        // Six rows and three columns read as level 25 in BuiltLevel. No record has that id, so an
        // untouched cabin is never mistaken for a built one.
        cabin = CabinTest::MakeCabin(6, 3);
    }
    void TearDown() override {
        // The root is global, so later tests need the real assets folder back.
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        EngineFixture::TearDown();
    }

    void WriteLevel(int id, int passengers, int seconds, int plane = 0) const {
        std::string queue;
        // The separator goes in front of every entry but the first; zero passengers leaves an
        // empty array, which is still valid JSON.
        for (int i = 0; i < passengers; ++i)
            queue += std::string(i ? ", " : "") + "\"Passengers/Blue\"";
        // The file name carries 100 plus the id while the record keeps the plain id: 7 goes to
        // Level_107.json with Id 7. The grid spells the id with one added to each digit, so 40
        // becomes five columns and one row and no side is ever zero.
        folder.Write("Levels/Level_" + std::to_string(100 + id) + ".json",
                     "{\"LevelInfo\": {\"Id\": " + std::to_string(id) +
                         ", \"AeroplaneType\": " + std::to_string(plane) +
                         ", \"levelTimeInSeconds\": " + std::to_string(seconds) + ", \"Passengers\": [" +
                         queue + "], \"GridData\": {\"Columns\": " + std::to_string(1 + id / 10) +
                         ", \"Rows\": " + std::to_string(1 + id % 10) + ", \"CellsData\": []}}}");
    }

    // The controller loads the records when it is made, so tests that add records make it afterwards.
    LevelHandler* StartLevelHandler(bool isTesting = false, int testingLevel = 1) {
        (void)CabinoraGameController::Instance();
        auto* handler = Engine::GameObject::Create("Level Handler")->AddComponent<LevelHandler>();
        handler->isTesting = isTesting;
        handler->testingLevel = testingLevel;
        // The level is built in this frame, so the testing fields have to be set before it.
        Frames(1);
        return handler;
    }

    // Each record's cabin spells its id (below 60): tens in the columns, units in the rows.
    [[nodiscard]] int BuiltLevel() const {
        // Undoes the sizes from WriteLevel: four columns and three rows give (4 - 1) * 10 + 3 - 1
        // = 32.
        return (cabin.manager->Columns() - 1) * 10 + cabin.manager->Rows() - 1;
    }

    CabinTest::ScratchFolder folder;
    CabinTest::Cabin cabin;
};

// The first fields are the stored progress and the handler's testing switch. The last three are
// the level built, whether it runs without Play, and whether a replacement for a missing record
// was logged.
struct ChoiceRow {
    const char* name;
    std::optional<int> storedLevel; // none: the key is absent
    int attempt;
    std::optional<int> actualLevel;
    bool isTesting;
    int testingLevel;
    int built;
    bool startsAtOnce;
    bool substituteLogged;
};

class LevelChoiceTest : public LevelHandlerTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(LevelChoiceTest, BuildsTheLevelTheStoredProgressAsksFor) {
    const ChoiceRow& row = GetParam();
    // An empty optional leaves the key unwritten, which is a different case from storing a zero.
    if (row.storedLevel)
        Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, *row.storedLevel);
    Engine::Prefs::SetInt(Prefs::LevelAttempt, row.attempt);
    if (row.actualLevel)
        Engine::Prefs::SetInt(Prefs::CurrentLevel, *row.actualLevel);

    StartLevelHandler(row.isTesting, row.testingLevel);

    EXPECT_EQ(BuiltLevel(), row.built);
    EXPECT_EQ(CabinoraGameController::CurrentLevel(), row.built) << "the id built is the one stored";
    EXPECT_EQ(StatesHandler::LevelState(), row.startsAtOnce ? LevelStates::Progress : LevelStates::Start);
    EXPECT_EQ(Logged("building level"), row.substituteLogged);
}

// A missing record is replaced by the highest id below it: 4 builds 3 and a missing 45 builds 40.
// With no progress stored, the lowest record is built. Level 50 is still played as designed; only
// above it do replays begin, and a retry there repeats the stored actual level instead of drawing.
// The testing level overrides both. Starting at once follows the stored level and not the built
// one, so stored 1 with testing level 32 runs immediately.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelChoiceTest,
    ::testing::Values(
        // name, stored level, attempt, stored actual, testing, testing level, built, at once, substitute
        ChoiceRow{"FirstLevel", 1, 1, {}, false, 1, 1, true, false},
        ChoiceRow{"NoProgressYetTakesTheLowest", {}, 1, {}, false, 1, 1, true, true},
        ChoiceRow{"DesignedLevelWaitsForPlay", 3, 1, {}, false, 1, 3, false, false},
        ChoiceRow{"GapTakesTheHighestBelow", 4, 1, {}, false, 1, 3, false, true},
        ChoiceRow{"MaximumIsNotDrawn", 50, 1, {}, false, 1, 50, false, false},
        ChoiceRow{"RetryAboveMaximumReplaysActual", 51, 2, 40, false, 1, 40, false, false},
        ChoiceRow{"RetryOfAMissingActual", 51, 3, 45, false, 1, 40, false, true},
        ChoiceRow{"TestingOverridesReplay", 51, 1, {}, true, 5, 5, false, false},
        ChoiceRow{"TestingLevelWithoutRecord", 2, 1, {}, true, 4, 3, false, true},
        ChoiceRow{"TestingAtFirstLevelStartsAtOnce", 1, 1, {}, true, 32, 32, true, false}),
    [](const ::testing::TestParamInfo<ChoiceRow>& info) { return std::string(info.param.name); });

TEST_F(LevelHandlerTest, FirstAttemptAboveTheMaximumDrawsOnlyExistingReplayLevels) {
    // One above the maximum of 50 on a first attempt, which is the case that draws a random level.
    // The upper bound is exclusive, so 50 is not an answer although its record exists.
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 51);
    StartLevelHandler();
    EXPECT_THAT(BuiltLevel(), ::testing::AnyOf(30, 31, 32, 40, 49));
    EXPECT_EQ(CabinoraGameController::CurrentLevel(), BuiltLevel());
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start);
    EXPECT_FALSE(Logged("LevelHandler"));

    // Over many draws every existing id of [30, 50) comes up and nothing else does.
    const LevelHandler::Levels& levels = CabinoraGameController::Instance()->LevelsData();
    std::set<int> drawn;
    // With five ids that are equally likely, missing one in 400 draws is practically impossible. A
    // draw without a result would add -1 and fail the comparison.
    for (int i = 0; i < 400; ++i)
        drawn.insert(LevelHandler::DrawReplayLevel(levels, 30, 50).value_or(-1));
    EXPECT_EQ(drawn, (std::set<int>{30, 31, 32, 40, 49}));
}

TEST_F(LevelHandlerTest, ReplayRangeWithoutRecordsFallsBackBelowIt) {
    // Asking for the instance creates the controller and loads the records, and the handler later
    // reads its range from the same instance. No record lies in 41 to 47, since the nearest ids
    // are 40 and 49.
    CabinoraGameController::Instance()->minLevels = 41;
    CabinoraGameController::Instance()->maxLevels = 48;
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 60);
    StartLevelHandler();
    EXPECT_TRUE(Logged("to replay"));
    EXPECT_EQ(BuiltLevel(), 40) << "every draw from [41, 48) falls back to the highest id below it";
}

TEST_F(LevelHandlerTest, NoRecordsLeavesTheLevelLoadingWithAnError) {
    // Changed before the controller exists, so its only load finds an empty place and the handler
    // has nothing to fall back on.
    Engine::Assets::SetRoot(folder.Path() / "Nothing");
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 1);
    StartLevelHandler();
    EXPECT_TRUE(Logged("no level records are loaded"));
    // Still the launch state: the set-up stops before it announces a level that is ready to play.
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Load);
    EXPECT_EQ(cabin.manager->Rows(), 6) << "the cabin is left as it was";
    EXPECT_EQ(cabin.manager->Columns(), 3) << "the cabin is left as it was";
}

struct ClockRow {
    const char* name;
    int storedLevel;
    GameEconomy economy;
    int seconds;
};

class LevelClockTest : public LevelHandlerTest, public ::testing::WithParamInterface<ClockRow> {};

TEST_P(LevelClockTest, SetsTheLevelTime) {
    const ClockRow& row = GetParam();
    // Adds the record for level 20 or 21, which the common set does not have. It has to be on disk
    // before the controller is made two lines below.
    WriteLevel(row.storedLevel, 1, 75);
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, row.storedLevel);
    CabinoraGameController::Instance()->SetGameEconomy(row.economy);
    CabinTest::RecordSpy<GameplayControllerEvent> clock;
    StartLevelHandler();
    // The time must be set exactly once; a second record could restart the clock.
    ASSERT_EQ(clock.Count(GameplayControllerEvents::SetTime), 1);
    EXPECT_EQ(clock.records.front().TimeInSeconds, row.seconds);
}

// From level 21 on, the ads-driven economy adds 30 seconds to the record's time: 75 becomes 105.
// Level 20, and level 21 in the purchase-driven economy, keep the 75.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelClockTest,
    ::testing::Values(ClockRow{"BeforeLevel21", 20, GameEconomy::AdsDriven, 75},
                      ClockRow{"FromLevel21WithAds", 21, GameEconomy::AdsDriven, 105},
                      ClockRow{"FromLevel21WithPurchases", 21, GameEconomy::IAPDriven, 75}),
    [](const ::testing::TestParamInfo<ClockRow>& info) { return std::string(info.param.name); });

TEST_F(LevelHandlerTest, SetUpAnnouncesTheLevelInOrder) {
    // The last argument is the aeroplane type; 1 is the one answered with the party plane.
    WriteLevel(7, 2, 60, 1);
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 7);
    std::vector<std::string> order;
    OrderSpy<GameplayControllerEvent> clock(order, "clock");
    OrderSpy<PassengerQueueManagerEvent> queue(order, "queue");
    // Listens although no "hand" is expected: the tutorial hand belongs to the first level, and a
    // raise here would show up in the order.
    OrderSpy<TutorialHandEvent> hand(order, "hand");
    OrderSpy<AirplaneHolderEvent> plane(order, "plane");
    OrderSpy<StatesHandlerEvent> states(order, "state");
    StartLevelHandler();
    // The closing state change comes last, so whoever reacts to it finds the clock, the queue and
    // the plane already set.
    EXPECT_THAT(order, ::testing::ElementsAre("state", "clock", "queue", "plane", "state"));
    EXPECT_EQ(AirplaneHolderEvent::_e.Event, AirplaneHolderEvents::EnablePartyPlane);
    EXPECT_EQ(LevelHandler::TotalPassengers(), 2);
    EXPECT_EQ(LevelHandler::PassengersOnSeat(), 0);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start);
    EXPECT_TRUE(InteractiveComponents::BoosterController::CanUseBoosters());
}

// The first level skips the wait for Play, so the set-up itself must make the first passenger act
// and move the level on to Progress.
TEST_F(LevelHandlerTest, FirstLevelShowsTheHandAndStartsWithoutPlay) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 1);
    CabinTest::RecordSpy<TutorialHandEvent> hand;
    CabinTest::RecordSpy<PassengerQueueManagerEvent> queue;
    StartLevelHandler();
    ASSERT_EQ(hand.records.size(), 1u);
    EXPECT_TRUE(hand.records.front().Enable);
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
}

TEST_F(LevelHandlerTest, LevelWithoutPassengersIsAnError) {
    // A level completes when its last passenger sits, so one without passengers has nothing to
    // complete it. It is reported as an error but still built.
    WriteLevel(8, 0, 60);
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 8);
    StartLevelHandler();
    EXPECT_TRUE(Logged("level 8 has no passengers"));
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Start) << "it is still built";
}

TEST_F(LevelHandlerTest, PlayStartsTheBuiltLevelInOrder) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 3);
    StartLevelHandler();
    auto* play = Engine::GameObject::Create("Play")->AddComponent<PlayButton>();
    // The spies start after the set-up, so the list holds only what the button causes.
    std::vector<std::string> order;
    OrderSpy<UiControllerEvent> ui(order, "ui");
    OrderSpy<PassengerQueueManagerEvent> queue(order, "queue");
    OrderSpy<StatesHandlerEvent> states(order, "state");
    OrderSpy<KvAnalyticsEvent> analytics(order, "analytics");
    KvUIButtonEvent::Triggered(play);
    EXPECT_TRUE(Logged("Called Play Button", Engine::LogLevel::Info));
    EXPECT_THAT(order, ::testing::ElementsAre("ui", "queue", "state", "analytics"));
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::Progress);
    // The static `_e` holds the record raised last, here the one that reports the level start.
    EXPECT_EQ(KvAnalyticsEvent::_e.Event, KvAnalyticsEvents::LevelStart);

    // Other buttons and a record without a button change nothing.
    order.clear();
    // The press record is shared by all buttons, so the listener has to tell Play from the others
    // and cope with a null button.
    KvUIButtonEvent::Triggered(Engine::GameObject::Create("Other")->AddComponent<KvUIButton>());
    KvUIButtonEvent::Triggered(nullptr);
    EXPECT_TRUE(order.empty());
}

TEST_F(LevelHandlerTest, LastSeatedPassengerCompletesTheLevelOnce) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 3);
    // Starts from a third attempt so that the reset to 1 on completion can be seen.
    Engine::Prefs::SetInt(Prefs::LevelAttempt, 3);
    StartLevelHandler();
    int completions = 0;
    int failures = 0;
    // The delegates are static and the lambdas capture locals by reference. The tokens must be
    // removed before the test returns, or the next level end would write to dead variables.
    const auto completeToken = LevelHandler::OnLevelComplete.Add([&] { ++completions; });
    const auto failToken = LevelHandler::OnLevelFailed.Add([&] { ++failures; });
    CabinTest::RecordSpy<PassengerQueueManagerEvent> queue;
    CabinTest::RecordSpy<GameplayControllerEvent> clock;

    // The level has two passengers: the first one seated only passes the turn on, the second
    // brings the count to the total and ends the level.
    LevelHandlerEvent::AddPassengerOnSeat();
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1) << "the next one acts";
    EXPECT_EQ(completions, 0);
    LevelHandlerEvent::AddPassengerOnSeat();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
    EXPECT_EQ(clock.Count(GameplayControllerEvents::LevelComplete), 1);
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);

    // Nothing after the end counts: neither another completion nor a failure.
    LevelHandler::LevelComplete();
    // The end is guarded in both directions: a finished level cannot fail afterwards, which would
    // raise the attempt count the completion has just reset.
    LevelHandler::LevelFailed();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
    LevelHandler::OnLevelComplete.Remove(completeToken);
    LevelHandler::OnLevelFailed.Remove(failToken);
}

TEST_F(LevelHandlerTest, ClockFailureEndsTheLevelOnceAndCountsAnAttempt) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 3);
    StartLevelHandler();
    int failures = 0;
    const auto token = LevelHandler::OnLevelFailed.Add([&] { ++failures; });
    std::vector<std::string> order;
    OrderSpy<StatesHandlerEvent> states(order, "state");
    OrderSpy<GameplayControllerEvent> clock(order, "clock");
    // A second subscription puts the callback in the same list as the records, which shows that
    // subscribers run after the state has changed and the clock has been told.
    const auto orderToken = LevelHandler::OnLevelFailed.Add([&] { order.push_back("callback"); });

    LevelHandler::LevelFailed();
    LevelHandler::LevelFailed();
    // Two calls leave just one set of three entries, so the second failure stops before it raises
    // anything.
    EXPECT_THAT(order, ::testing::ElementsAre("state", "clock", "callback"));
    EXPECT_TRUE(GameplayControllerEvent::_e.ShowPanel);
    EXPECT_EQ(failures, 1);
    // No attempt was stored, so the count starts at 1 and the failure makes it 2.
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 2);
    LevelHandler::OnLevelFailed.Remove(token);
    LevelHandler::OnLevelFailed.Remove(orderToken);
}

// A give-up shares the end state and the failure callback with a clock failure, but leaves out the
// clock record and its panel and keeps the attempt at 1.
TEST_F(LevelHandlerTest, GiveUpEndsTheLevelWithoutTheClockOrAnAttempt) {
    Engine::Prefs::SetInt(Prefs::CurrentLevelNumber, 3);
    StartLevelHandler();
    int failures = 0;
    const auto token = LevelHandler::OnLevelFailed.Add([&] { ++failures; });
    CabinTest::RecordSpy<GameplayControllerEvent> clock;
    auto* giveUp = Engine::GameObject::Create("Give Up")->AddComponent<GiveUpButton>();

    KvUIButtonEvent::Triggered(giveUp);
    KvUIButtonEvent::Triggered(giveUp);
    EXPECT_EQ(StatesHandler::LevelState(), LevelStates::End);
    EXPECT_EQ(failures, 1) << "a give-up after the end does nothing";
    EXPECT_TRUE(clock.records.empty());
    EXPECT_EQ(CabinoraGameController::LevelAttempt(), 1);
    LevelHandler::OnLevelFailed.Remove(token);
}

} // namespace
