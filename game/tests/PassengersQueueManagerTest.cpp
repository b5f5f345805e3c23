// The passenger queue: set-up from level records, the front passenger's turn, the chain that moves the
// line up after a departure (walk or jump), the hand-out of the front passenger and the emote draw.
#include "game/tests/PassengerTestObjects.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/dressing/EmojiHandlerEvent.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/passengers/PassengersQueueManager.h"
#include "game/scripts/passengers/QueueTile.h"
#include "game/scripts/passengers/QueueTileEvent.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>

using PassengerTest::SeatBlock;
using PassengerTest::SeatOf;
using PassengerTest::TimedSpy;
using Record = Engine::AssetRef<GridPassengerDataSo>;
using glm::vec3;

namespace {

// Runs a real queue manager over a line of tiles and judges it by the passengers standing on those
// tiles and by the events it raises. The fixture writes passenger records to a scratch folder and
// registers the template they name, MakeQueue builds the tiles and their manager, and a test fills
// the line through SetupQueue before it raises the event under test. A spy hears only what is
// raised while it lives, so the point where a test creates it decides what gets counted. The
// totals in LevelHandler are shared state: the set-up writes them and the emote draw depends on
// them, so the emote tests adjust them after the set-up.
constexpr const char* kTemplate = "Test_Passenger";

class PassengersQueueManagerTest : public Engine::Testing::EngineFixture {
protected:
    // The asset root must point at the scratch folder before a record is loaded, because the
    // records are looked up by a path relative to that root.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Assets::SetRoot(folder.Path());
        // A null prefab leaves the passengerPrefab key out altogether, which gives a record that
        // loads but names no template. The text stays open after the last field; the two braces
        // added on writing close passengerInfo and the outer object.
        const auto write = [&](const char* name, int color, bool visible, const char* prefab) {
            std::string json = std::string(R"({"passengerInfo": {"color": )") + std::to_string(color) +
                               R"(, "isVisible": )" + (visible ? "true" : "false");
            if (prefab)
                json += std::string(R"(, "passengerPrefab": ")") + prefab + "\"";
            folder.Write(std::string("Passengers/") + name + ".json", json + "}}");
        };
        write("Blue", 1, true, kTemplate);
        write("BlueHidden", 1, false, kTemplate);
        write("Red", 4, true, kTemplate);
        write("NoTemplate", 1, true, nullptr);
        // The template builds a blue passenger by default, so a red one on a tile shows that the
        // colour came from the record and not from the template.
        Engine::Templates::Register(kTemplate,
                                    [](Engine::GameObject& root) { PassengerTest::BuildPassenger(root); });
    }
    void TearDown() override {
        // The root is set through a static call and outlives the fixture object, so it goes back
        // to the real assets here; otherwise later tests would look for theirs in the scratch
        // folder.
        Engine::Assets::SetRoot(CABINORA_ASSETS_DIR);
        EngineFixture::TearDown();
    }

    // The name carries no .json ending although the file written for it has one.
    static Record R(const char* name) { return Record(std::string("Passengers/") + name); }
    static std::vector<Record> Blues(int n) {
        return std::vector<Record>(static_cast<std::size_t>(n), R("Blue"));
    }

    // A line of tiles behind the entrance, tile 0 nearest, each turned 90 degrees further than the one
    // before, under a queue manager that has gathered them.
    PassengersQueueManager* MakeQueue(int tileCount, Engine::Runtime& rt) {
        // The tiles hang under the object that gets the manager, and they exist before the manager
        // is added, so that it finds them all when it gathers its line.
        Engine::GameObject* root = Engine::GameObject::Create("Queue");
        for (int i = 0; i < tileCount; ++i) {
            Engine::GameObject* tile = Engine::GameObject::Create("Tile", true, &root->GetTransform());
            tile->GetTransform().SetPosition(TilePosition(i));
            // The yaw repeats every four tiles: tiles 0 to 3 face 0, 90, 180 and 270 degrees, and
            // tile 4 faces 0 again. Neighbours always differ by a quarter turn, so a passenger who
            // moved up without turning is noticed.
            tile->GetTransform().SetEulerAngles({0.0f, 90.0f * static_cast<float>(i % 4), 0.0f});
            tile->AddComponent<QueueTile>();
        }
        auto* manager = root->AddComponent<PassengersQueueManager>();
        manager->passengersHolder = Engine::GameObject::Create("Passengers");
        // The manager has its tiles only after this frame, so a queue must not be filled before it
        // has run. The frame is stepped on the runtime passed in, which is the case's own one in
        // the table tests.
        rt.StepFrames(1);
        return manager;
    }
    static vec3 TilePosition(int i) { return {-4.5f, 0.0f, 5.5f + static_cast<float>(i)}; }
    // Gives null for an empty tile. The index is not checked, so it must be below the tile count
    // given to MakeQueue.
    static GridPassenger* On(const PassengersQueueManager& queue, int tile) {
        return queue.tiles[static_cast<std::size_t>(tile)]->Passenger();
    }
    static float Yaw(const GridPassenger& p) { return p.GetTransform().EulerAngles().y; }
    // Angle between two headings, in degrees.
    static float Turn(float a, float b) {
        // Takes the shorter way round: 350 and 10 differ by 340, and 360 - 340 gives 20. A plain
        // difference would fail for headings on either side of zero.
        const float d = std::fmod(std::abs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }

    CabinTest::ScratchFolder folder;
};

// One set-up and the line it must give. The line has one entry per tile, so its length equals the
// tile count.
struct SetupCase {
    const char* name;
    std::vector<const char*> records;
    int tiles;
    // Colour on each tile, NoColor for an empty one.
    std::vector<Colors> line;
    int hidden;
    bool error;
};

TEST_F(PassengersQueueManagerTest, SetUpFillsTheTilesFromTheFrontAndCountsOnlyThosePlaced) {
    const Colors B = Colors::Blue;
    const Colors Rd = Colors::Red;
    const Colors _ = Colors::NoColor;
    const SetupCase cases[] = {
        {"five on eight tiles",
         {"Blue", "BlueHidden", "Red", "Blue", "BlueHidden"},
         8,
         {B, B, Rd, B, B, _, _, _},
         2,
         false},
        {"more passengers than tiles", {"Blue", "Red", "Blue", "Red"}, 3, {B, Rd, B}, 0, true},
        {"a record that makes no passenger leaves no gap",
         {"Blue", "NoTemplate", "Red"},
         3,
         {B, Rd, _},
         0,
         true},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, and the captured log is emptied, so that neither
        // passengers nor an error from the case before can decide this one.
        Engine::Runtime scoped;
        Engine::Log::ClearCaptured();
        PassengersQueueManager* queue = MakeQueue(c.tiles, scoped);
        // Listening starts before the set-up because the hidden passengers are announced during
        // it. Declared after the runtime, the spy is also destroyed first and unregisters while
        // that runtime still exists.
        TimedSpy<GridPassengerEvent> passengers;
        std::vector<Record> records;
        for (const char* name : c.records)
            records.push_back(R(name));
        PassengerQueueManagerEvent::SetupQueue(records);

        int placed = 0;
        for (std::size_t i = 0; i < c.line.size(); ++i) {
            GridPassenger* p = On(*queue, static_cast<int>(i));
            // Compares both ways: a missing passenger fails, and so does one on a tile that should
            // be empty. In the last case Red must stand on tile 1, directly behind Blue, and tile
            // 2 must stay free.
            ASSERT_EQ(p != nullptr, c.line[i] != Colors::NoColor) << "tile " << i;
            if (!p)
                continue;
            ++placed;
            EXPECT_EQ(p->PassengerColor(), c.line[i]);
            EXPECT_NEAR(glm::distance(p->GetTransform().Position(), TilePosition(static_cast<int>(i))), 0.0f,
                        1e-5f);
            EXPECT_EQ(p->GetTransform().Parent(), &queue->passengersHolder->GetTransform());
        }
        EXPECT_EQ(passengers.Count(GridPassengerEvents::UnRevealIdentity), c.hidden);
        // Counts passengers on tiles, not records: four records on three tiles give 3, and three
        // records of which one has no template give 2.
        EXPECT_EQ(queue->PassengersPlaced(), placed);
        EXPECT_EQ(LevelHandler::TotalPassengers(), placed) << "only passengers in the line can be seated";
        EXPECT_EQ(Logged("PassengersQueueManager"), c.error);
    }
}

struct TurnCase {
    const char* name;
    int passengers;
    int tiles;
    bool last;
};

TEST_F(PassengersQueueManagerTest, TheFrontPassengerSearchesShowsItsColourAndKnowsIfItIsLast) {
    const TurnCase cases[] = {
        {"someone waits behind", 2, 3, false},
        {"alone in the line", 1, 3, true},
        {"a queue of one tile", 1, 1, true},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime scoped;
        PassengersQueueManager* queue = MakeQueue(c.tiles, scoped);
        // Hidden records are used so that the front passenger still has a colour to reveal when
        // its turn comes.
        std::vector<Record> records(static_cast<std::size_t>(c.passengers), R("BlueHidden"));
        PassengerQueueManagerEvent::SetupQueue(records);
        // Created after the set-up, so the single reveal counted below belongs to the front
        // passenger's turn.
        TimedSpy<GridPassengerEvent> passengers;
        PassengerQueueManagerEvent::PerformFirstPersonAction();

        GridPassenger* front = On(*queue, 0);
        EXPECT_EQ(front->State(), GridPassengerState::SearchingPath);
        EXPECT_EQ(front->IsLastPassenger(), c.last);
        ASSERT_EQ(passengers.Count(GridPassengerEvents::RevealIdentity), 1);
        EXPECT_EQ(passengers.records.back().Passenger.Get(), front);
        // The guard also keeps the lookup in range: the queue of one tile has no tile 1.
        if (c.passengers > 1) {
            EXPECT_EQ(On(*queue, 1)->State(), GridPassengerState::StandingIdle);
        }
    }
}

TEST_F(PassengersQueueManagerTest, TheLineMovesUpATileAndTurnsThenTheNewFrontActs) {
    CabinTest::MakeCabin(4, 3);
    // A single seat cell for three passengers of its colour: the first sets off for it, while the
    // second is still searching when the test ends.
    SeatBlock({0, 0, 2}, {1, 1});
    PassengersQueueManager* queue = MakeQueue(4, *runtime);
    PassengerQueueManagerEvent::SetupQueue(Blues(3));
    // The pointers are taken now because the tiles change hands during the move; afterwards tile 0
    // holds the second passenger.
    GridPassenger* leaving = On(*queue, 0);
    GridPassenger* second = On(*queue, 1);
    GridPassenger* third = On(*queue, 2);
    TimedSpy<QueueTileEvent> moves;
    TimedSpy<PassengerQueueManagerEvent> turns;
    PassengerQueueManagerEvent::PerformFirstPersonAction();
    Frames(1);
    // The search and the start of the steps fall in the frame just run, so this time is the zero
    // point for the 0.25 s measured at the end.
    const double searched = Engine::Time::TimeSinceStart();

    ASSERT_EQ(leaving->State(), GridPassengerState::MovingTowardsPath);
    EXPECT_EQ(On(*queue, 0), second);
    EXPECT_EQ(On(*queue, 1), third);
    EXPECT_EQ(On(*queue, 2), nullptr);
    EXPECT_EQ(moves.records.size(), 3u) << "the front's departure and two steps, then nobody is left to move";
    EXPECT_EQ(second->State(), GridPassengerState::MoveStep);
    EXPECT_EQ(third->State(), GridPassengerState::MoveStep);

    // The steps started in the frame of the search: 0.25 s to the next tile, then 0.2 s to its facing.
    Seconds(0.25 - kFrameTime);
    EXPECT_NEAR(glm::distance(second->GetTransform().Position(), TilePosition(0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(third->GetTransform().Position(), TilePosition(1)), 0.0f, 1e-4f);
    EXPECT_LT(Turn(Yaw(*second), 90.0f), 1.0f) << "still facing its old tile's way";
    Seconds(0.2);
    EXPECT_LT(Turn(Yaw(*second), 0.0f), 0.01f);
    EXPECT_LT(Turn(Yaw(*third), 90.0f), 0.01f);

    // One turn is the test's own call, the other is raised by the queue. It comes when the step
    // ends, 0.25 s after the search, without waiting for the 0.2 s turn to the new facing.
    ASSERT_EQ(turns.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 2);
    EXPECT_NEAR(turns.times.back() - searched, 0.25, kFrameTime + 1e-6);
    EXPECT_EQ(second->State(), GridPassengerState::SearchingPath) << "the new front acts";
    EXPECT_FALSE(second->IsLastPassenger());
}

TEST_F(PassengersQueueManagerTest, AJumpedPassengerLeavesTheLineWithoutStoppingTheClock) {
    CabinTest::MakeCabin(4, 3);
    GridObject* block = SeatBlock({2, 0, 3}, {1, 1});
    PassengersQueueManager* queue = MakeQueue(3, *runtime);
    PassengerQueueManagerEvent::SetupQueue(Blues(1));
    GridPassenger* jumper = On(*queue, 0);
    // Marked as last by hand, since no front turn is run here to set it. That gives weight to the
    // final checks: even a last passenger who jumps must leave the clock running and the boosters
    // usable.
    jumper->SetLastPassenger(true);
    InteractiveComponents::BoosterController::SetCanUseBooster(true);
    TimedSpy<QueueTileEvent> moves;
    TimedSpy<GameplayControllerEvent> clock;
    TimedSpy<PassengerQueueManagerEvent> turns;
    GridPassengerEvent::JumpPassengerToSeat(jumper, &SeatOf(*block, 0));

    EXPECT_EQ(jumper->State(), GridPassengerState::JumpTowardsSeat);
    EXPECT_EQ(On(*queue, 0), nullptr);
    EXPECT_EQ(moves.records.size(), 1u) << "nobody waits, so nothing steps";
    // No frame has run since the jump was raised, so the seat is claimed at take-off and not on
    // landing.
    EXPECT_FALSE(SeatOf(*block, 0).isEmpty);
    EXPECT_EQ(jumper->TargetGridCell(), glm::ivec3(2, 0, 3));
    Seconds(0.3);
    // The test raises no turn itself, so this one comes from the queue, which passes the turn on
    // even when the line is empty.
    EXPECT_EQ(turns.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
    Seconds(0.5);
    EXPECT_EQ(jumper->State(), GridPassengerState::SittingOnSeat) << "the seat catches a jump like a walk";
    EXPECT_EQ(clock.Count(GameplayControllerEvents::StopGameTime), 0);
    EXPECT_TRUE(InteractiveComponents::BoosterController::CanUseBoosters());
}

TEST_F(PassengersQueueManagerTest, TheFrontPassengerIsHandedOutWithinTheRequest) {
    PassengersQueueManager* queue = MakeQueue(3, *runtime);
    // The optional separates a callback that never ran from one that ran with null, which is the
    // right answer for an empty front tile.
    std::optional<GridPassenger*> handed;
    PassengerQueueManagerEvent::GetFirstPassenger([&](GridPassenger* p) { handed = p; });
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, nullptr) << "an empty front tile hands out none";

    PassengerQueueManagerEvent::SetupQueue(Blues(2));
    PassengerQueueManagerEvent::GetFirstPassenger([&](GridPassenger* p) { handed = p; });
    EXPECT_EQ(*handed, On(*queue, 0));
    EXPECT_TRUE(queue->HasPassengers());
}

// The total and the seated count are set apart from the line, so they may disagree with it. In the
// last case three are left by the count but only tile 0 is filled, so a draw behind the front
// finds an empty tile.
struct EmoteCase {
    const char* name;
    int total;
    int seated;
    int inLine;
    // The tile whose passenger gets the emote; -1 for none.
    int tile;
};

TEST_F(PassengersQueueManagerTest, TheEmoteGoesToAWaitingPassengerBehindTheFront) {
    const EmoteCase cases[] = {
        {"nobody left", 3, 3, 0, -1},
        {"only the front left", 3, 2, 1, -1},
        {"two left: the one behind the front", 2, 0, 2, 1},
        {"the draw lands past the line", 3, 0, 1, -1},
    };
    for (const EmoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime scoped;
        PassengersQueueManager* queue = MakeQueue(4, scoped);
        PassengerQueueManagerEvent::SetupQueue(Blues(c.inLine));
        // Must follow SetupQueue, which writes the total itself from the number of passengers
        // placed.
        LevelHandler::SetTotalPassengers(c.total);
        LevelHandler::SetPassengersOnSeat(c.seated);
        TimedSpy<EmojiHandlerEvent> emotes;
        // The draw is random, so it is repeated to keep one lucky pick from passing the case.
        for (int i = 0; i < 8; ++i)
            PassengerQueueManagerEvent::ShowEmojiOnRandomPassenger();
        if (c.tile < 0) {
            EXPECT_TRUE(emotes.records.empty());
            continue;
        }
        ASSERT_EQ(emotes.records.size(), 8u);
        for (const EmojiHandlerEvent& e : emotes.records)
            EXPECT_EQ(e.Passenger.Get(), On(*queue, c.tile));
    }
}

TEST_F(PassengersQueueManagerTest, TheEmoteNeverPicksTheFrontOrATileBeyondTheNinth) {
    PassengersQueueManager* queue = MakeQueue(12, *runtime);
    PassengerQueueManagerEvent::SetupQueue(Blues(12));
    // With nobody seated, all twelve passengers are still to come, so the number left does not
    // narrow the draw before the limit at the ninth tile does.
    LevelHandler::SetPassengersOnSeat(0);
    TimedSpy<EmojiHandlerEvent> emotes;
    // If the eight tiles are drawn evenly, each gets about 25 of the 200 picks, so an untouched
    // tile points to a wrong range and not to bad luck.
    for (int i = 0; i < 200; ++i)
        PassengerQueueManagerEvent::ShowEmojiOnRandomPassenger();
    ASSERT_EQ(emotes.records.size(), 200u);
    // Nobody moves between the draws and the count, so comparing with the passenger now on each
    // tile still tells which tile was drawn.
    std::vector<int> picked(12, 0);
    for (const EmojiHandlerEvent& e : emotes.records)
        for (int t = 0; t < 12; ++t)
            picked[static_cast<std::size_t>(t)] += On(*queue, t) == e.Passenger.Get() ? 1 : 0;
    EXPECT_EQ(picked[0], 0);
    for (int t = 1; t <= 8; ++t)
        EXPECT_GT(picked[static_cast<std::size_t>(t)], 0) << "tile " << t;
    for (int t = 9; t < 12; ++t)
        EXPECT_EQ(picked[static_cast<std::size_t>(t)], 0) << "tile " << t;
}

} // namespace
