// Mergeable objects dragged with the pointer: merging two equal objects into the next level, what never
// merges (other sports, the end of the data), the drops that used to leave an object on no tile (a tap,
// a refused merge, another object on the first tile found, a merge with no next level, a hold ended by a
// pause or by quitting), and the base states a drop changes on both sides.
#include "toolkit/systems/merger_api/KvMergeListener.h"
#include "toolkit/tests/MergeBoard.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KvTest;
using BaseState = KvTilesBase::BaseState;
using MergeableObjectId = KvMergerIds::MergeableObjectId;

// A detector that turns every pair down.
class RefusingDetector : public Engine::Behaviour, public IKvMergeDetector {
public:
    bool CanMerge(Engine::GameObject*, Engine::GameObject*) override { return false; }
};

// Fixture for pointer drags on small boards. A test builds a base with Board, drags with the
// pointer helpers, then compares three things: what stands on the tiles, what is stored for them,
// and how many merges were announced.
class KvMergeableObjectTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Level 5 is the last one, so a pair of 2s has a next level and a pair of 5s has none.
        football = BallData(Sports::Football, {1, 2, 3, 4, 5});
        // Objects made from these templates may enter bases of both ids, which the drop into
        // another base needs. A test that wants fewer allowed bases registers the templates again
        // before it builds its board.
        RegisterBallTemplates(football, Sports::Football, {player, allies});
        // The event belongs to the class, not to one manager, so the count goes on when a test
        // replaces the manager. The handler captures this fixture, so TearDown has to remove it by
        // its token, or a later merge would call into a destroyed test.
        mergeToken = KvMergeManager::onMerge.Add([this] { ++merges; });
    }
    void TearDown() override {
        KvMergeManager::onMerge.Remove(mergeToken);
        // The switch is static and would carry over into the next test.
        KvClickToHold::SetIsEnabled(false);
        EngineFixture::TearDown();
    }

    // The player's base of `count` tiles with balls of the given levels on its first tiles (0: none),
    // started, with the pointer controls.
    TestBase<> Board(int count, std::vector<int> levels) {
        // The controls are made once per test. A test that calls Board in a loop keeps the same
        // manager, including one it has put in place itself.
        if (!manager)
            manager = MakeMergeControls();
        TestBase<> made = MakeBase(player, football, count);
        // The position in the list is the tile index: {2, 2} on three tiles fills tiles 0 and 1
        // and leaves tile 2 empty. The list must not be longer than count, since nothing checks
        // the index into the tiles.
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i] > 0)
                made.base->SpawnBaseObject(levels[i], *made.tiles[i]);
        Frames(1);
        return made;
    }

    // Looks the record up by its tile id and not by its position in the stored list. A missing
    // record fails the test but returns a default record, so the caller runs on and its own checks
    // may fail as well. The key is the base's type and number, such as "Player 1" or "Allies 1".
    [[nodiscard]] static KvTile::SavableTileData StoredTile(int tile, const std::string& key = "Player 1") {
        for (const KvTile::SavableTileData& record : Stored(key))
            if (record.id.id == tile)
                return record;
        ADD_FAILURE() << "no record of tile " << tile;
        return {};
    }

    static constexpr BaseId player{1, BaseType::Player};
    static constexpr BaseId allies{1, BaseType::Allies};
    std::shared_ptr<KvMergerDataSo> football;
    // Not owned. A test that destroys the manager has to store the new one here, because Board and
    // later steps use this pointer.
    KvMergeManager* manager = nullptr;
    Engine::Action::Token mergeToken = 0;
    int merges = 0;
};

TEST_F(KvMergeableObjectTest, TwoEqualObjectsMergeIntoTheNextLevelOnTheTargetTile) {
    TestBase<> made = Board(3, {2, 2});
    // Handles instead of plain pointers, because both objects are expected to be destroyed and the
    // handles are asked about that afterwards.
    Engine::Ref<KvMergeableObject> dragged(made.On(0));
    Engine::Ref<KvMergeableObject> target(made.On(1));
    auto* listener = Engine::GameObject::Create("Listener")->AddComponent<KvMergeListener>();
    int relayed = 0;
    listener->onMerge.Add([&] { ++relayed; });
    // Has to come before the drag, or the relay would miss the one merge of this test.
    listener->StartListening();

    DragBetween(*runtime, made.At(0), made.At(1));
    ASSERT_NE(made.On(1), nullptr);
    EXPECT_EQ(made.On(1)->GetId(), MergeableObjectId(3, Sports::Football));
    EXPECT_TRUE(made.tiles[0]->IsEmpty()) << "the lift tile stays empty";
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(relayed, 1);
    // Ends the relay while the counter its handler refers to is still in scope.
    listener->StopListening();
    // The handles are read after one more frame, by when both old objects must be gone. The object
    // now on tile 1 is a new one of level 3, so the filled count goes from 2 to 1.
    Frames(1);
    EXPECT_FALSE(dragged);
    EXPECT_FALSE(target);
    EXPECT_EQ(made.base->GetFilledTilesCount(), 1);
    EXPECT_TRUE(StoredTile(0).isEmpty);
    EXPECT_EQ(StoredTile(1).mergeableObjectId, MergeableObjectId(3, Sports::Football));
    EXPECT_EQ(ErrorLines(), "");
}

// Two of two tiles are filled, and the merge leaves one. The handlers are added after Board has
// started the base, so the list holds just what the drop causes: one report that the base has room
// again, and no second report that it is full.
TEST_F(KvMergeableObjectTest, AMergeInAFullBaseFreesIt) {
    TestBase<> made = Board(2, {1, 1});
    std::vector<std::string> calls;
    made.base->onNoMoreHouseFull.Add([&] { calls.push_back("noMoreFull"); });
    made.base->onHouseFull.Add([&] { calls.push_back("full"); });
    ASSERT_EQ(made.base->State(), BaseState::Full);
    DragBetween(*runtime, made.At(0), made.At(1));
    EXPECT_EQ(made.base->State(), BaseState::Vacant);
    EXPECT_EQ(calls, std::vector<std::string>{"noMoreFull"});
}

TEST_F(KvMergeableObjectTest, ObjectsThatMayNotMergeEndOnTheLastAcceptedTile) {
    struct Case {
        const char* name;
        int draggedLevel;
        Sports targetSport;
        int targetLevel;
    };
    // The data ends at level 5; the basketball is equal in level only.
    const Case cases[] = {{"other sport", 2, Sports::BasketBall, 2},
                          {"end of the data", 5, Sports::Football, 5}};
    // Level 2 must exist for basketball too, so that the first case differs from a valid merge in
    // nothing but the sport.
    RegisterBallTemplates(BallData(Sports::BasketBall, {1, 2}), Sports::BasketBall, {player});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBase<> made = Board(3, {c.draggedLevel});
        // Placed by hand, since the base spawns from the football data. Tile and object refer to
        // each other, so both links have to be set: the tile needs its object and the object needs
        // its current tile.
        Engine::GameObject* other =
            Engine::Instantiate(BallTemplate(c.targetSport, c.targetLevel), made.At(1), {});
        made.tiles[1]->SetMergeableObject(other->GetComponent<KvMergeableObject>());
        other->GetComponent<KvMergeableObject>()->SetCurrentTile(made.tiles[1]);

        // Over tile 2 (empty, accepted), then over the other object, where the pointer lets go.
        KvMergeableObject* dragged = made.On(0);
        // Two steps from tile 0 to tile 2 pass over tile 1 on the way, so the other object is
        // already refused once before the drop on the empty tile.
        DragBetween(*runtime, made.At(0), made.At(2), 2);
        ASSERT_EQ(made.On(2), dragged);
        // A second drag, from tile 2 to tile 1. The object has to end on tile 2, not on tile 0
        // where the first drag began.
        Engine::Testing::InputDriver::DragWorld(*runtime, made.At(2), made.At(1), 3);
        EXPECT_EQ(made.On(2), dragged) << "the drop settles on the last accepted tile";
        EXPECT_EQ(made.On(1)->GetGameObject().GetComponent<KvMergeableObject>(),
                  other->GetComponent<KvMergeableObject>());
        EXPECT_EQ(merges, 0);
        // The next case builds its board in the same place under the same key. Objects left
        // standing could be hit by its drag, and stored records could be loaded into its base, so
        // both are removed at once.
        for (Engine::GameObject* root : {&made.base->GetGameObject(), &dragged->GetGameObject(), other})
            Engine::DestroyImmediate(root);
        Engine::Prefs::DeleteAll();
    }
    // The default detector compares the sport too.
    Engine::GameObject* football2 = Engine::Instantiate(BallTemplate(Sports::Football, 2));
    Engine::GameObject* basket2 = Engine::Instantiate(BallTemplate(Sports::BasketBall, 2));
    EXPECT_FALSE(manager->MergeDetector()->CanMerge(football2, basket2));
    EXPECT_TRUE(manager->MergeDetector()->CanMerge(football2,
                                                   Engine::Instantiate(BallTemplate(Sports::Football, 2))));
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvMergeableObjectTest, ATapLeavesTheObjectOnItsTileAcrossARestart) {
    TestBase<> made = Board(2, {3});
    KvMergeableObject* ball = made.On(0);
    // A press and release without movement still lifts the object, so the drop has to put it back
    // on the tile and in the stored record.
    Tap(*runtime, made.At(0));
    EXPECT_EQ(made.On(0), ball);
    EXPECT_EQ(ball->CurrentSearchableTile(), made.tiles[0]);
    EXPECT_FALSE(StoredTile(0).isEmpty);

    // A drag that finds no tile at all (off the board) ends the same way.
    DragBetween(*runtime, made.At(0), {0.0f, StandHeight, 6.0f});
    EXPECT_EQ(made.On(0), ball);
    // The tile holds the ball at once, but the ball's position needs some frames to get there.
    Frames(30);
    EXPECT_NEAR(glm::distance(ball->GetTransform().Position(), made.At(0)), 0.0f, 0.01f) << "glides back";

    // The new run replaces the old objects, so the earlier base and ball must not be used from
    // here on. Nothing is spawned by hand in the new base, so the ball on tile 0 can come only
    // from the stored record.
    NewRun(runtime, kFrameTime);
    RegisterBallTemplates(football, Sports::Football, {player});
    TestBase<> again = MakeBase(player, football, 2);
    Frames(1);
    ASSERT_NE(again.On(0), nullptr);
    EXPECT_EQ(again.On(0)->GetId(), MergeableObjectId(3, Sports::Football));
}

TEST_F(KvMergeableObjectTest, ARefusedMergeSendsTheObjectBackToItsLiftTile) {
    TestBase<> made = Board(3, {2, 2});
    Engine::GameObject& holder = manager->GetGameObject();
    // The old detector goes first, so that the new manager can find no other than the refusing
    // one. The pair is 2 and 2 with a level 3 in the data, which leaves the detector as the one
    // reason for the refusal.
    Engine::DestroyImmediate(holder.GetComponent<KvDefaultMergeDetector>());
    holder.AddComponent<RefusingDetector>();
    // A fresh manager, since a manager takes its detector once.
    Engine::DestroyImmediate(manager);
    manager = holder.AddComponent<KvMergeManager>();

    KvMergeableObject* dragged = made.On(0);
    DragBetween(*runtime, made.At(0), made.At(1));
    EXPECT_EQ(made.On(0), dragged);
    EXPECT_EQ(made.On(1)->GetId(), MergeableObjectId(2, Sports::Football)) << "the target stays";
    EXPECT_FALSE(StoredTile(0).isEmpty);
    EXPECT_EQ(merges, 0);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvMergeableObjectTest, AMergeThatCannotCompleteIsRefusedAndKeepsBothObjects) {
    struct Case {
        const char* name;
        int level;
        bool withMerger;
        const char* line;
    };
    // Without the data filter nothing stops the drag onto the level-5 pair.
    RegisterBallTemplates(football, Sports::Football, {player}, 6, false);
    // The case without a merger must stay last: Board reuses the manager, so any later case would
    // run without a merger too.
    const Case cases[] = {{"no next level", 5, true, "has no level after 5"},
                          {"no merger", 2, false, "has no merger on its object"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBase<> made = Board(3, {c.level, c.level});
        if (!c.withMerger) {
            Engine::GameObject& holder = manager->GetGameObject();
            Engine::DestroyImmediate(holder.GetComponent<KvDefaultMerger>());
            // Replaced after the merger is gone, so that the new manager starts out without one.
            Engine::DestroyImmediate(manager);
            manager = holder.AddComponent<KvMergeManager>();
        }
        // If a refused merge destroyed one of the two after all, its handle would turn false
        // instead of dangling.
        Engine::Ref<KvMergeableObject> dragged(made.On(0));
        Engine::Ref<KvMergeableObject> target(made.On(1));
        DragBetween(*runtime, made.At(0), made.At(1));
        Frames(1);
        EXPECT_TRUE(dragged && target);
        EXPECT_EQ(made.On(0), dragged.Get()) << "back on its lift tile";
        EXPECT_EQ(made.On(1), target.Get());
        EXPECT_FALSE(StoredTile(0).isEmpty);
        EXPECT_EQ(merges, 0);
        EXPECT_TRUE(Logged(c.line));
        for (Engine::GameObject* root :
             {&made.base->GetGameObject(), &dragged->GetGameObject(), &target->GetGameObject()})
            Engine::DestroyImmediate(root);
        Engine::Prefs::DeleteAll();
    }
}

TEST_F(KvMergeableObjectTest, TheDataFilterRefusesACandidateThatIsNoTile) {
    TestBase<> made = Board(1, {1});
    auto* filter = made.On(0)->GetGameObject().GetComponent<KvSearchByDataFilter>();
    // The base's own object stands in for a wrong search hit. It is refused with a log line, while
    // an empty tile passes, so the refusal does not come from the lack of an object.
    EXPECT_FALSE(filter->ApplyFilter(&made.base->GetGameObject()));
    EXPECT_TRUE(Logged("which is no tile"));
    EXPECT_TRUE(filter->ApplyFilter(&made.tiles[0]->GetGameObject())) << "an empty tile";
}

TEST_F(KvMergeableObjectTest, AnObjectOnTheFirstTileFoundKeepsItsRecord) {
    // The first step of the drag lands on tile 1, where an equal object stands, before tile 2.
    TestBase<> made = Board(3, {2, 2});
    KvMergeableObject* standing = made.On(1);
    KvMergeableObject* dragged = made.On(0);
    // Tile 1 is a possible merge target when the drag passes it, but the drop is on tile 2. The
    // passing must leave no trace: the standing object, its tile and its record stay as they were.
    DragBetween(*runtime, made.At(0), made.At(2), 2);
    EXPECT_EQ(made.On(2), dragged);
    EXPECT_EQ(made.On(1), standing);
    EXPECT_FALSE(StoredTile(1).isEmpty);
    EXPECT_EQ(StoredTile(1).mergeableObjectId, MergeableObjectId(2, Sports::Football));
    EXPECT_EQ(dragged->FirstSearchableTile(), nullptr) << "cleared at the end of every drop";
}

TEST_F(KvMergeableObjectTest, AHoldEndedByAPauseOrByQuittingPutsTheObjectBack) {
    TestBase<> made = Board(2, {4});
    KvMergeableObject* ball = made.On(0);
    // Press and move each get a frame, so that the object is lifted first and then carried over
    // tile 1.
    Engine::Testing::InputDriver::PressAtWorld(made.At(0));
    Frames(1);
    Engine::Testing::InputDriver::MoveToWorld(made.At(1));
    Frames(1);
    ASSERT_TRUE(StoredTile(0).isEmpty) << "the lift saves the tile empty";
    // No frame runs between the pause and the checks, so the object must be back, and saved, by
    // the time these calls return.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_EQ(made.On(0), ball);
    EXPECT_FALSE(StoredTile(0).isEmpty);
    Engine::Testing::InputDriver::ReleaseAtWorld(made.At(1));
    Frames(1);
    EXPECT_EQ(made.On(0), ball) << "the release after the pause moves nothing";
    EXPECT_TRUE(made.tiles[1]->IsEmpty());

    // Held again, then the game quits.
    Engine::Testing::InputDriver::PressAtWorld(made.At(0));
    Frames(1);
    Engine::Testing::InputDriver::MoveToWorld(made.At(1));
    Frames(1);
    ASSERT_TRUE(StoredTile(0).isEmpty);
    // Ends the run while the object is held. No base is built in the new run, so a filled record
    // can have been written only while the old run was ending.
    NewRun(runtime, kFrameTime);
    EXPECT_FALSE(StoredTile(0).isEmpty);
    EXPECT_EQ(StoredTile(0).mergeableObjectId, MergeableObjectId(4, Sports::Football));
}

TEST_F(KvMergeableObjectTest, ADropIntoAnotherBaseChecksBothBases) {
    // Home has two of two tiles filled and the other base one of two, so a single drop changes
    // both states in opposite directions.
    TestBase<> home = Board(2, {1, 2});
    TestBase<KvSavableDataBase> other = MakeBase<KvSavableDataBase>(allies, football, 2, 10.0f);
    other.base->SpawnBaseObject(3, *other.tiles[0]);
    Frames(1);
    ASSERT_EQ(home.base->State(), BaseState::Full);
    ASSERT_EQ(other.base->State(), BaseState::Vacant);
    std::vector<std::string> calls;
    home.base->onNoMoreHouseFull.Add([&] { calls.push_back("home noMoreFull"); });
    other.base->onHouseFull.Add([&] { calls.push_back("other full"); });

    DragBetween(*runtime, home.At(1), other.At(1), 10);
    ASSERT_NE(other.On(1), nullptr);
    EXPECT_EQ(home.base->State(), BaseState::Vacant);
    EXPECT_EQ(other.base->State(), BaseState::Full);
    // The order is part of the check: the base that receives the object reports before the one it
    // left.
    EXPECT_EQ(calls, (std::vector<std::string>{"other full", "home noMoreFull"}));
    EXPECT_EQ(StoredTile(1, "Allies 1").mergeableObjectId, MergeableObjectId(2, Sports::Football));
}

TEST_F(KvMergeableObjectTest, ATileOfABaseNotAllowedNeverBecomesCurrent) {
    // Comes before Board, because the balls are made from the templates. The allies' base is no
    // longer allowed, and its empty tile would otherwise take the ball.
    RegisterBallTemplates(football, Sports::Football, {player});
    TestBase<> home = Board(1, {1});
    TestBase<KvSavableDataBase> other = MakeBase<KvSavableDataBase>(allies, football, 1, 2.0f);
    Frames(1);
    KvMergeableObject* ball = home.On(0);
    DragBetween(*runtime, home.At(0), other.At(0), 4);
    EXPECT_EQ(home.On(0), ball);
    EXPECT_TRUE(other.tiles[0]->IsEmpty());
}

} // namespace
