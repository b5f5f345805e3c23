// A seat seats only the passenger that reserved it: the arrival steps, the sitting jump, the report to
// the level and the block's unlock; and the cell-blocker check's choice of cursor material.
#include "game/tests/SeatBlockTestObjects.h"

#include "game/scripts/dressing/CursorIndicatorEvent.h"
#include "game/scripts/level_flow/LevelHandlerEvent.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/seats/SelectionCellBlockerCheck.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

using CabinTest::PlaceBlock;
using CabinTest::RecordSpy;
using glm::ivec3;
using glm::vec3;

namespace {

// Builds one locked or free two-seat block by hand and drops passengers straight into its trigger
// volumes, so seating is tested without any path finding. The steps then run from the overlap to
// the jump, and from the jump to the level's count and the block's unlock.
class SeatTriggerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cabin = CabinTest::MakeCabin(6, 3);
        // The size is rows by columns, so this block is one row deep and covers cells (1, 0, 2)
        // and (2, 0, 2), one seat on each.
        block = PlaceBlock({1, 0, 2}, {1, 2});
        // Each seat's trigger volume covers its own cell.
        for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
            SeatTrigger* seat = seatRef.Get();
            Engine::GameObject& object = seat->GetGameObject();
            object.GetTransform().SetPosition(GridManager::CellToWorldPosition(seat->SeatPosition()) +
                                              vec3(0.5f, 0.5f, 0.5f));
            auto* volume = object.AddComponent<Engine::BoxCollider>();
            volume->SetIsTrigger(true);
            // Smaller than the cell, so a passenger touches one seat at a time. From the middle of
            // one seat the other volume begins 0.6 away, beyond the passenger's radius of 0.2.
            volume->SetSize(vec3(0.8f));
            auto* handler = object.AddComponent<KvColliderHandler>();
            handler->collider = volume;
            seat->colliderHandler = handler;
            Engine::GameObject* anchor = Engine::GameObject::Create("Sit", true, &object.GetTransform());
            // The anchor is raised and turned half round, so a passenger that has not jumped
            // differs from a seated one in both height and facing.
            anchor->GetTransform().SetLocalPosition({0, 0.2f, 0});
            anchor->GetTransform().SetEulerAngles({0, 180, 0});
            seat->sittingTransform = anchor;
        }
        Frames(1);
    }

    GridPassenger* Passenger(const std::string& tag, ivec3 target) {
        Engine::GameObject* object = Engine::GameObject::Create("Passenger");
        object->SetTag(tag);
        // Starts well away from the block, so nothing overlaps until Enter moves it.
        object->GetTransform().SetPosition({10, 0.5f, 10});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        // Walks are tweens; a kinematic body keeps the block's solid collider from pushing it about.
        body->SetIsKinematic(true);
        auto* passenger = object->AddComponent<GridPassenger>();
        passenger->SetTargetGridCell(target);
        // Stands in for the walk. At 10 s it outlasts the tests, so an inactive sequence means
        // that the seat stopped it, not that it ran out.
        passenger->_movingSequence = Engine::Tweens::NewSequence().AppendInterval(10.0f);
        return passenger;
    }
    SeatTrigger& Seat(int i) const { return *block->GetSeats()[static_cast<std::size_t>(i)].Get(); }
    // Puts the passenger at the middle of the seat's volume, then steps two frames for the overlap
    // to be noticed and handled.
    void Enter(GridPassenger& passenger, int seat) {
        passenger.GetTransform().SetPosition(Seat(seat).GetTransform().Position());
        Frames(2);
    }

    CabinTest::Cabin cabin;
    GridObject* block = nullptr;
};

struct IgnoredCase {
    const char* name;
    const char* tag;
    bool reserved;
    ivec3 target;
};

// Each row breaks a single condition and keeps the other two: the seat is not reserved, the target
// is another cell, or the tag is wrong. The seat must check all three, and a refused passenger
// keeps walking and is not attached.
TEST_F(SeatTriggerTest, APassengerIsSeatedOnlyByTheSeatItReserved) {
    const IgnoredCase cases[] = {
        {"free seat, passenger of any colour", "Passenger", false, {1, 0, 2}},
        {"heading for the other seat of the block", "Passenger", true, {2, 0, 2}},
        {"not a passenger", "Untagged", true, {1, 0, 2}},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSpy<GridPassengerEvent> passengers;
        // Seat 0 serves all the rows, so its flag is set again for each one.
        Seat(0).isEmpty = !c.reserved;
        GridPassenger* passenger = Passenger(c.tag, c.target);
        Enter(*passenger, 0);
        EXPECT_EQ(passengers.records.size(), 0u);
        EXPECT_EQ(passenger->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(passenger->_movingSequence.IsActive());
        // Removed at once, so the next row's passenger does not enter a seat with the last one
        // still in it.
        Engine::DestroyImmediate(&passenger->GetGameObject());
    }
}

TEST_F(SeatTriggerTest, TheReservingPassengerJumpsInAndTheLevelCountsIt) {
    RecordSpy<GridPassengerEvent> passengers;
    RecordSpy<LevelHandlerEvent> level;
    // Both seats reserved: the block stays locked until both passengers sit.
    Seat(0).SetIsEmpty(false);
    Seat(1).SetIsEmpty(false);
    // Called after both seats are marked, because the block's lock depends on the state of its
    // seats.
    block->CheckPauseInteraction();
    GridPassenger* passenger = Passenger("Passenger", {1, 0, 2});
    Enter(*passenger, 0);

    // Two frames have passed inside the trigger, yet only one state change may be sent. The
    // assertion also guards the indexing below.
    ASSERT_EQ(passengers.records.size(), 1u);
    EXPECT_EQ(passengers.records[0].Event, GridPassengerEvents::ChangeState);
    EXPECT_EQ(passengers.records[0].State, GridPassengerState::SittingOnSeat);
    EXPECT_EQ(passengers.records[0].Passenger.Get(), passenger);
    // As a child of the seat, the passenger moves along when the block is dragged later.
    EXPECT_EQ(passenger->GetTransform().Parent(), &Seat(0).GetTransform());
    EXPECT_FALSE(passenger->_movingSequence.IsActive()) << "the walk is stopped";
    EXPECT_EQ(passenger->GetGameObject().GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(Seat(0).colliderHandler->collider->Enabled());
    // Being attached is not the same as having arrived: the seat reports its passenger only after
    // the jump, which the next step waits for.
    EXPECT_FALSE(Seat(0).AgentReached());

    Seconds(0.4);
    EXPECT_TRUE(Seat(0).AgentReached());
    EXPECT_EQ(level.Count(LevelHandlerEvents::AddPassengerOnSeat), 1);
    const vec3 sit = Seat(0).sittingTransform->GetTransform().Position();
    EXPECT_NEAR(glm::distance(passenger->GetTransform().Position(), sit), 0.0f, 1e-4f);
    EXPECT_NEAR(passenger->GetTransform().EulerAngles().y, 180.0f, 0.01f);
    // Seat 1 is reserved and its passenger has not arrived, so one arrival must not unlock the
    // block.
    EXPECT_TRUE(block->PauseInteraction()) << "the other seat still waits";

    GridPassenger* second = Passenger("Passenger", {2, 0, 2});
    // The second arrival leaves no reserved seat waiting, so the count reaches 2 and the block can
    // be moved again.
    Enter(*second, 1);
    Seconds(0.4);
    EXPECT_EQ(level.Count(LevelHandlerEvents::AddPassengerOnSeat), 2);
    EXPECT_FALSE(block->PauseInteraction());
}

struct BlockerCase {
    const char* name;
    ivec3 cell;
    std::vector<ivec3> others;
    CursorIndicatorEvents material;
};

// A side counts as closed when a block stands there or the board ends. At (0, 0, 0) the board
// closes two sides and the neighbours at (1, 0, 0) and (0, 0, 1) close the rest, giving the
// blocker material. With (1, 0, 3) left empty, one open side is enough for the other.
TEST(SelectionCellBlockerCheckTest, ABlockWithNoFreeSideGetsTheBlockerMaterial) {
    const auto blocked = CursorIndicatorEvents::SetBlockerMaterial;
    const auto free = CursorIndicatorEvents::SetUnblockerMaterial;
    const BlockerCase cases[] = {
        {"open board", {1, 0, 2}, {}, free},
        {"walled in on four sides", {1, 0, 2}, {{0, 0, 2}, {2, 0, 2}, {1, 0, 1}, {1, 0, 3}}, blocked},
        {"only the back open", {1, 0, 2}, {{0, 0, 2}, {2, 0, 2}, {1, 0, 1}}, free},
        {"column 0 against the edge", {0, 0, 2}, {{1, 0, 2}, {0, 0, 1}, {0, 0, 3}}, blocked},
        {"corner at the entrance", {0, 0, 0}, {{1, 0, 0}, {0, 0, 1}}, blocked},
    };
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own runtime and so an empty board. It is declared first and therefore
        // destroyed last, after the spy has gone.
        Engine::Runtime runtime;
        CabinTest::MakeCabin(6, 3);
        GridObject* block = PlaceBlock(c.cell, {1, 1});
        for (ivec3 other : c.others)
            PlaceBlock(other, {1, 1});
        auto* check = block->GetGameObject().AddComponent<SelectionCellBlockerCheck>();
        check->gridObject = block;
        RecordSpy<CursorIndicatorEvent> cursor;
        check->Select();
        check->Deselect();
        ASSERT_EQ(cursor.records.size(), 2u);
        EXPECT_EQ(cursor.records[0].Event, c.material);
        // Deselecting brings back the unblocker material even for a walled-in block, so the cursor
        // does not stay marked as blocked.
        EXPECT_EQ(cursor.records[1].Event, free);
    }
}

} // namespace
