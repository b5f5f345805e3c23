// Tiles and bases: the state a base starts in and how purchases on the bus move it, with its callbacks;
// purchases that cannot spawn; and the tile chain's requests by tile id, its walk back along the chain
// and a chain that loops.
#include "toolkit/systems/merger_api/KvPreviousTile.h"
#include "toolkit/systems/merger_api/TilesBaseEvent.h"
#include "toolkit/tests/MergeBoard.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KvTest;
using BaseState = KvTilesBase::BaseState;

// The base's state callbacks in the order they ran.
struct StateCalls {
    // The callbacks capture this, so the recorder must not be copied or moved. It has to be
    // created before the base's first frame to catch the call for the starting state.
    explicit StateCalls(KvTilesBase& base) {
        base.onEmptyHouse.Add([this] { calls.push_back("empty"); });
        base.onNoMoreEmptyHouse.Add([this] { calls.push_back("noMoreEmpty"); });
        base.onHouseFull.Add([this] { calls.push_back("full"); });
        base.onNoMoreHouseFull.Add([this] { calls.push_back("noMoreFull"); });
    }
    std::vector<std::string> calls;
};

class KvTilesBaseTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = BallData(Sports::Football, {1, 2, 3});
        RegisterBallTemplates(data, Sports::Football, {player});
    }

    // A base whose first `filled` tiles hold a level-1 ball when it starts.
    TestBase<> Base(int count, int filled) {
        TestBase<> made = MakeBase(player, data, count);
        for (int i = 0; i < filled; ++i)
            made.base->SpawnBaseObject(1, *made.tiles[static_cast<std::size_t>(i)]);
        return made;
    }

    // The purchase goes over the bus and is addressed by base id only. Every active base with this
    // id would take it, which is why a test that builds several bases switches off the old one
    // first.
    static void Buy() { TilesBaseEvent::Trigger(player, TilesBaseEventTypes::SpawnBaseObject); }

    static constexpr BaseId player{1, BaseType::Player};
    std::shared_ptr<KvMergerDataSo> data;
};

TEST_F(KvTilesBaseTest, PurchasesFillAVacantBaseTileByTileAndStopWhenFull) {
    // One of three tiles is filled, so the base starts Vacant. The first purchase makes two and
    // changes no state; the second makes three and turns it Full.
    TestBase<> made = Base(3, 1);
    StateCalls spy(*made.base);
    Frames(1);
    EXPECT_EQ(made.base->State(), BaseState::Vacant);
    EXPECT_TRUE(spy.calls.empty()) << "starting Vacant calls nothing";

    Buy();
    EXPECT_EQ(made.base->State(), BaseState::Vacant);
    ASSERT_NE(made.On(1), nullptr) << "the first empty tile";
    EXPECT_EQ(made.On(1)->GetId(), KvMergerIds::MergeableObjectId(1, Sports::Football));
    EXPECT_EQ(made.On(1)->CurrentSearchableTile(), made.tiles[1]);
    // The new ball must also stand on its tile in the world, not only be recorded there.
    EXPECT_NEAR(glm::distance(made.On(1)->GetTransform().Position(), made.At(1)), 0.0f, 1e-5f);

    Buy();
    EXPECT_EQ(made.base->State(), BaseState::Full);
    EXPECT_EQ(spy.calls, std::vector<std::string>{"full"});

    // Neither a fourth ball nor a second "full" call may come out of this.
    Buy();
    EXPECT_EQ(made.base->GetFilledTilesCount(), 3);
    EXPECT_EQ(spy.calls, std::vector<std::string>{"full"}) << "a full base buys nothing";
}

TEST_F(KvTilesBaseTest, StartingStatesAndTheFirstPurchase) {
    // A base with no tiles has no free tile either, yet it must count as Empty and not as Full.
    TestBase<> none = MakeBase(player, data, 0);
    StateCalls noneSpy(*none.base);
    Frames(1);
    EXPECT_EQ(none.base->State(), BaseState::Empty);
    EXPECT_EQ(noneSpy.calls, std::vector<std::string>{"empty"});
    Buy();
    EXPECT_EQ(none.base->State(), BaseState::Empty) << "no tile to buy for";
    // Switched off, this base no longer answers Buy(). The stored records go too, because the next
    // base has the same key and would restore from them.
    none.base->GetGameObject().SetActive(false);
    Engine::Prefs::DeleteAll();

    // One tile: Empty, then a purchase passes through Vacant to Full at once.
    TestBase<> single = MakeBase(player, data, 1);
    StateCalls spy(*single.base);
    Frames(1);
    EXPECT_EQ(spy.calls, std::vector<std::string>{"empty"});
    Buy();
    EXPECT_EQ(single.base->State(), BaseState::Full);
    // The single purchase leaves Empty and reaches Full, so both calls come, in this order.
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"empty", "noMoreEmpty", "full"}));

    // Every tile filled at start.
    single.base->GetGameObject().SetActive(false);
    // The single base has stored its bought ball by now. Left in place, that record would be
    // restored into the next base.
    Engine::Prefs::DeleteAll();
    TestBase<> full = Base(2, 2);
    StateCalls fullSpy(*full.base);
    Frames(1);
    EXPECT_EQ(full.base->State(), BaseState::Full);
    EXPECT_EQ(fullSpy.calls, std::vector<std::string>{"full"});
}

TEST_F(KvTilesBaseTest, APurchaseForAnotherBaseIsIgnored) {
    TestBase<> made = Base(2, 0);
    Frames(1);
    // The first request differs from this base only in type and the second only in number, so both
    // parts of the id have to be compared.
    TilesBaseEvent::Trigger({1, BaseType::Allies}, TilesBaseEventTypes::SpawnBaseObject);
    TilesBaseEvent::Trigger({2, BaseType::Player}, TilesBaseEventTypes::SpawnBaseObject);
    EXPECT_EQ(made.base->GetFilledTilesCount(), 0);
    EXPECT_EQ(made.base->State(), BaseState::Empty);
}

TEST_F(KvTilesBaseTest, APurchaseWithoutALevelOneTemplateSpawnsNothing) {
    // This data starts at level 2, while a purchase always asks for level 1, so the spawn has no
    // template to use.
    TestBase<> made = MakeBase(player, BallData(Sports::Football, {2, 3}), 2);
    StateCalls spy(*made.base);
    Frames(1);
    Buy();
    EXPECT_EQ(made.base->GetFilledTilesCount(), 0);
    EXPECT_EQ(made.base->State(), BaseState::Empty);
    EXPECT_EQ(spy.calls, std::vector<std::string>{"empty"}) << "no state change for a failed spawn";
    EXPECT_TRUE(Logged("has no template for level 1"));
}

TEST_F(KvTilesBaseTest, DestroyingATilesObjectEmptiesItAndRemovesTheObject) {
    TestBase<> made = Base(2, 2);
    Frames(1);
    // The pointer is taken before clearing, because afterwards the tile no longer leads to the
    // ball.
    Engine::GameObject* ball = &made.On(0)->GetGameObject();
    made.base->ClearTile();
    EXPECT_TRUE(made.tiles[0]->IsEmpty());
    EXPECT_TRUE(made.tiles[1]->IsEmpty());
    // The reference is made before the frame in which the destruction takes effect. Afterwards it
    // can be tested for being gone, while the plain pointer must not be used.
    Engine::Ref<Engine::GameObject> gone(ball);
    Frames(1);
    EXPECT_FALSE(gone) << "the whole object goes";
}

// An agent that only counts what it is told.
class CountingAgent : public KvNavmeshAgentBase {
public:
    int starts = 0;
    int stops = 0;
    void UpdatePosition(bool) override {}
    void UpdateRotation(bool) override {}
    void SetDestination(glm::vec3, bool) override {}
    void StartAgent() override { ++starts; }
    void StopAgent() override { ++stops; }
    void EnableAgent() override {}
    void DisableAgent() override {}
    float GetSpeed() override { return 0.0f; }
    void ResetPath() override {}
};

class KvPreviousTileTest : public Engine::Testing::EngineFixture {
protected:
    // A link on a tile of its own with an agent, or none when withAgent is false.
    KvPreviousTile* Link(int tileId, bool withAgent = true) {
        Engine::GameObject* object = Engine::GameObject::Create("Link " + std::to_string(tileId));
        object->AddComponent<KvTile>()->id.SetId(tileId);
        auto* link = object->AddComponent<KvPreviousTile>();
        if (withAgent) {
            // Only links with an agent add an entry, so the index counts agents and not tiles. In
            // the chain test agents[0] belongs to tile 1 and agents[1] to tile 3.
            agents.push_back(object->AddComponent<CountingAgent>());
            link->agent = agents.back();
        }
        return link;
    }
    std::vector<CountingAgent*> agents;
};

TEST_F(KvPreviousTileTest, RequestsReachTheLinkOfTheirTileAndWalkBackAlongTheChain) {
    KvPreviousTile* first = Link(1);
    KvPreviousTile* middle = Link(2, false);
    KvPreviousTile* last = Link(3);
    // Each request names the tile whose link should change and the link that comes before it.
    // Together the two calls make the chain 3 to 2 to 1.
    KvPreviousTileEvent::SetPreviousTile(KvTile::TileId(3), middle);
    KvPreviousTileEvent::SetPreviousTile(KvTile::TileId(2), first);
    EXPECT_EQ(last->PreviousTile(), middle);
    EXPECT_EQ(middle->PreviousTile(), first);
    EXPECT_FALSE(first->HasPreviousTile());
    KvPreviousTileEvent::SetAgent(KvTile::TileId(2), agents[0]);
    EXPECT_EQ(middle->agent.Get(), agents[0]);
    // The middle link goes back to having no agent. If it kept the first link's agent, the pause
    // below would stop that agent twice.
    middle->SetAgent(nullptr);

    // The walk starts at tile 3, stops its agent, passes the middle link that has none, and still
    // reaches tile 1.
    KvPreviousTileEvent::PauseAgent(KvTile::TileId(3));
    EXPECT_EQ(agents[1]->stops, 1) << "the addressed link";
    EXPECT_EQ(agents[0]->stops, 1) << "behind the link without an agent";
    // Starting from tile 2, only tile 1 lies behind, so the agent of tile 3 stays stopped.
    KvPreviousTileEvent::UnpauseAgent(KvTile::TileId(2));
    EXPECT_EQ(agents[0]->starts, 1);
    EXPECT_EQ(agents[1]->starts, 0) << "the walk goes back, not forward";
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvPreviousTileTest, AChainThatLoopsStopsWithAnErrorLine) {
    KvPreviousTile* a = Link(1);
    KvPreviousTile* b = Link(2);
    // Each link names the other as its previous one, so a walk back from either has no natural
    // end.
    a->SetPreviousTile(b);
    b->SetPreviousTile(a);
    KvPreviousTileEvent::PauseAgent(KvTile::TileId(1));
    // The walk stops a, then b, and ends when it gets back to a. One stop each shows that it
    // neither gives up early nor goes round again.
    EXPECT_EQ(agents[0]->stops, 1);
    EXPECT_EQ(agents[1]->stops, 1);
    EXPECT_TRUE(Logged("leads back to"));
}

} // namespace
