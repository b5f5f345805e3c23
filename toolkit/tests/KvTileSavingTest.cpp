// Saved tiles: the stored text byte for byte, the first run's records in tiles order, the record a lift
// leaves in its place, the restore before the base computes its state, saved data that cannot be
// restored, and the fight command that makes every placed object send its fighter.
#include "toolkit/shared/misc/KvGameSpecificEvents.h"
#include "toolkit/tests/MergeBoard.h"

#include "engine/core/Find.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KvTest;
using BaseState = KvTilesBase::BaseState;
using MergeableObjectId = KvMergerIds::MergeableObjectId;
using Prefs = Engine::Prefs;
using MergerSpecificEvents = KvMergerConstants::Enums::MergerSpecificEvents;

// The records are spelled out by hand and not built by the serializer, so a change in field order,
// spacing or enum numbers fails a test instead of passing unnoticed. Football is stored as 10.
constexpr const char* FootballTwoOnTileZero =
    R"({"id":{"id":0},"baseId":{"baseId":1,"baseType":0},"isEmpty":false,"mergeableObjectId":{"id":2,"sportsType":10}})";
// An empty tile still names its tile and base; only the object's id falls back to zeros.
constexpr const char* EmptyTileOne =
    R"({"id":{"id":1},"baseId":{"baseId":1,"baseType":0},"isEmpty":true,"mergeableObjectId":{"id":0,"sportsType":0}})";

class KvTileSavingTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The data knows levels 1 to 3 only. The test with a saved level 7 depends on that gap.
        football = BallData(Sports::Football, {1, 2, 3});
        RegisterBallTemplates(football, Sports::Football, {player});
    }
    void TearDown() override {
        // This switch is set through a static call and belongs to no object of the test, so it is
        // put back to off here and does not carry over to the next test.
        KvClickToHold::SetIsEnabled(false);
        EngineFixture::TearDown();
    }

    // The player's base with balls of the given levels (0: none) placed before it starts, started.
    TestBase<> Started(int count, std::vector<int> levels = {}, bool saving = true) {
        TestBase<> made = MakeBase(player, football, count, 0.0f, saving);
        // Entry i belongs to tile i, so there must be no more levels than tiles. With four tiles,
        // {1, 0, 3} fills tiles 0 and 2 and leaves 1 and 3 empty.
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i] > 0)
                made.base->SpawnBaseObject(levels[i], *made.tiles[i]);
        // The base starts in this frame, after the balls are in place, so they count towards its
        // first records and its starting state.
        Frames(1);
        return made;
    }

    static int Fighters() { return static_cast<int>(Engine::FindObjectsOfType<TestFighter>().size()); }

    static constexpr BaseId player{1, BaseType::Player};
    std::shared_ptr<KvMergerDataSo> football;
};

TEST_F(KvTileSavingTest, TheStoredTextOfOneTileIsTheFormatsExample) {
    Started(1, {2});
    // The key is made of the base's type and number: base {1, Player} stores under "Player 1".
    EXPECT_EQ(Prefs::GetString("Player 1"), std::string(R"({"items":[)") + FootballTwoOnTileZero + "]}");
}

TEST_F(KvTileSavingTest, TheFirstRunStoresEveryTileInTilesOrderAndALiftKeepsItsPlace) {
    TestBase<> made = MakeBase(player, football, 3);
    // Tile ids need not follow the tiles' order.
    made.tiles[0]->id.SetId(5);
    made.tiles[1]->id.SetId(3);
    made.tiles[2]->id.SetId(9);
    // Only the middle tile is filled, so a record written at the wrong index would show up in the
    // isEmpty checks.
    made.base->SpawnBaseObject(1, *made.tiles[1]);
    Frames(1);
    const std::vector<KvTile::SavableTileData> first = Stored("Player 1");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].id.id, 5);
    EXPECT_EQ(first[1].id.id, 3);
    EXPECT_FALSE(first[1].isEmpty);
    EXPECT_EQ(first[2].id.id, 9);
    EXPECT_TRUE(first[0].isEmpty && first[2].isEmpty);

    // A lift empties the record where it stands.
    MakeMergeControls();
    // Pressing on the ball lifts it off its tile. The controls must exist before the press for
    // this to happen.
    Engine::Testing::InputDriver::PressAtWorld(made.At(1));
    Frames(1);
    const std::vector<KvTile::SavableTileData> lifted = Stored("Player 1");
    // There are still three records, and the one for tile id 3 is still second: the lift rewrites
    // the record in place and neither removes it nor adds a new one at the end.
    ASSERT_EQ(lifted.size(), 3u);
    EXPECT_EQ(lifted[1].id.id, 3);
    EXPECT_TRUE(lifted[1].isEmpty);
    EXPECT_EQ(lifted[1].mergeableObjectId, MergeableObjectId());
}

TEST_F(KvTileSavingTest, TheEmptyTileRecordByteForByte) {
    Started(2, {2});
    EXPECT_EQ(Prefs::GetString("Player 1"),
              std::string(R"({"items":[)") + FootballTwoOnTileZero + "," + EmptyTileOne + "]}");
}

TEST_F(KvTileSavingTest, ARestoreComesBeforeTheStateSoARestoredBaseStartsFull) {
    // The records are listed as tile 1 and then tile 0, so they can only be matched by tile id and
    // not by position. The one for tile 0 also carries sport 12, while this base's data is for
    // football.
    Prefs::SetString(
        "Player 1",
        R"({"items":[)"
        R"({"id":{"id":1},"baseId":{"baseId":1,"baseType":0},"isEmpty":false,"mergeableObjectId":{"id":1,"sportsType":10}},)"
        R"({"id":{"id":0},"baseId":{"baseId":1,"baseType":0},"isEmpty":false,"mergeableObjectId":{"id":3,"sportsType":12}}]})");
    TestBase<> made = MakeBase(player, football, 2);
    int full = 0;
    // Added before the frame in which the base starts, so the call made for the starting state is
    // counted too.
    made.base->onHouseFull.Add([&] { ++full; });
    Frames(1);
    // No ball was placed by hand, so only the two restored ones can make the base full at its
    // start.
    EXPECT_EQ(made.base->State(), BaseState::Full);
    EXPECT_EQ(full, 1);
    ASSERT_NE(made.On(0), nullptr);
    EXPECT_EQ(made.On(0)->GetId(), MergeableObjectId(3, Sports::Football))
        << "the level, from this base's data";
    EXPECT_EQ(made.On(0)->CurrentSearchableTile(), made.tiles[0]);
    EXPECT_EQ(made.On(1)->GetId().id, 1);
}

// Three tiles cover three cases: tile 0 has a record that cannot be used, tile 1 a good one and
// tile 2 none. One filled tile out of three gives Vacant.
TEST_F(KvTileSavingTest, RecordsThatCannotBeRestoredAreSkipped) {
    // Level 7 is not in the data; the tile after it is still restored and the state computed.
    Prefs::SetString(
        "Player 1",
        R"({"items":[)"
        R"({"id":{"id":0},"baseId":{"baseId":1,"baseType":0},"isEmpty":false,"mergeableObjectId":{"id":7,"sportsType":10}},)"
        R"({"id":{"id":1},"baseId":{"baseId":1,"baseType":0},"isEmpty":false,"mergeableObjectId":{"id":2,"sportsType":10}}]})");
    TestBase<> made = Started(3);
    EXPECT_TRUE(made.tiles[0]->IsEmpty());
    ASSERT_NE(made.On(1), nullptr);
    EXPECT_EQ(made.base->State(), BaseState::Vacant);
    EXPECT_TRUE(Logged("the saved level 7 of tile 0 is not in the base's data"));
}

TEST_F(KvTileSavingTest, UnreadableTextCountsAsNoRecordsAndTheFirstSaveReplacesIt) {
    // The text breaks off in the middle of a record, so the parser can get nothing from it.
    Prefs::SetString("Player 1", "{\"items\":[{\"id\":");
    TestBase<> made = Started(2, {1});
    EXPECT_EQ(Engine::Log::Count("cannot be read"), 1) << "once, though every tile asked";
    const std::vector<KvTile::SavableTileData> records = Stored("Player 1");
    ASSERT_EQ(records.size(), 2u) << "the first run's records were written over it";
    EXPECT_FALSE(records[0].isEmpty);
    EXPECT_EQ(made.base->State(), BaseState::Vacant);
}

TEST_F(KvTileSavingTest, WithoutASavingComponentOrABaseNothingIsStored) {
    // Without the saving part the base still computes its state from the placed ball; it just
    // writes no key.
    TestBase<> made = Started(2, {1}, false);
    EXPECT_FALSE(Prefs::HasKey("Player 1"));
    EXPECT_EQ(made.base->State(), BaseState::Vacant);

    // A tile that belongs to no base stores nothing, even under a saving base.
    made.base->GetGameObject().SetActive(false);
    TestBase<> saved = Started(1);
    // Starting the saving base has already written its first records. They are deleted so that a
    // key found below could only come from the SetMergeableObject call.
    Prefs::DeleteAll();
    saved.tiles[0]->hasBase = false;
    saved.tiles[0]->SetMergeableObject(made.On(0));
    EXPECT_FALSE(Prefs::HasKey("Player 1"));
}

TEST_F(KvTileSavingTest, ResetDeletesTheBasesKey) {
    TestBase<> made = Started(1);
    // Checks that the start wrote the key; otherwise the last check would pass without Reset doing
    // anything.
    ASSERT_TRUE(Prefs::HasKey("Player 1"));
    made.base->Reset();
    EXPECT_FALSE(Prefs::HasKey("Player 1"));
}

TEST_F(KvTileSavingTest, TheFightSendsOneFighterPerPlacedObject) {
    TestBase<> made = Started(4, {1, 0, 3});
    // An object without a spawnable part is passed over.
    Engine::Templates::Register("Bare", [](Engine::GameObject& root) {
        root.AddComponent<KvMergeableObject>()->id = {1, Sports::Football};
    });
    // The bare object goes on the last tile after the start. The base now holds three objects, of
    // which two can send a fighter.
    made.tiles[3]->SetMergeableObject(Engine::Instantiate("Bare")->GetComponent<KvMergeableObject>());

    // Another command on the same event has to leave the fighters at zero, so the two counted
    // below come from Fight alone.
    KvGameSpecificEvents::KvMergerSpecificEvents::Trigger(MergerSpecificEvents::SpawnMergeableObject);
    EXPECT_EQ(Fighters(), 0) << "only the fight spawns";
    KvGameSpecificEvents::KvMergerSpecificEvents::Trigger(MergerSpecificEvents::Fight);
    EXPECT_EQ(Fighters(), 2);
    EXPECT_EQ(made.base->GetFilledTilesCount(), 3) << "the objects stay on their tiles";
    EXPECT_TRUE(Logged("has no spawnable part"));
    // A value outside the handled commands makes Trigger throw; it is not silently ignored.
    EXPECT_THROW(KvGameSpecificEvents::KvMergerSpecificEvents::Trigger(static_cast<MergerSpecificEvents>(9)),
                 std::out_of_range);
}

} // namespace
