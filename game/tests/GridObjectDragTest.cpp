// Dragging a seat block: one pointer update's arithmetic (dead zone, one-unit step, easing, neighbour
// clamps from the side sensors, grid clamps, the snap cell), the pick-up refusals, and what a release
// puts down, starts and asks for.
#include "game/tests/SeatBlockTestObjects.h"

#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/dressing/CursorIndicatorEvent.h"
#include "game/scripts/dressing/TutorialHandEvent.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

using CabinTest::PlaceBlock;
using CabinTest::RecordSpy;
using CabinTest::TriggerOf;
using glm::ivec2;
using glm::ivec3;
using glm::vec3;

namespace {

// A block standing in the cabin before the drag starts. The y of size is the width in columns,
// counted to the right from cell: {1, 2} at column 1 covers columns 1 and 2.
struct Neighbour {
    ivec3 cell;
    ivec2 size;
};

// Both moves are world offsets from the block's starting position, while expectedSnap is an
// absolute cell (column, 0, row). World z runs against the row number: moving by z -0.8 from row 3
// brings the block nearest to row 4.
struct DragCase {
    const char* name;
    int columns;
    double frameTime;
    ivec3 cell;
    ivec2 size;
    std::vector<Neighbour> neighbours;
    vec3 pointerMove;
    vec3 expectedMove;
    ivec3 expectedSnap;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class GridObjectDragTest : public Engine::Testing::EngineFixture,
                           public testing::WithParamInterface<DragCase> {
protected:
    // Replaces the base's runtime with one running at the case's frame time. The reset comes first
    // because a plain assignment would build the second runtime while the first is still alive.
    // Cabin and blocks are therefore created in the test body, after the swap.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Runtime::Options options;
        options.frameTime = GetParam().frameTime;
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        Frames(1); // the frame time the easing reads
    }
};

// Calls the block's own handlers directly, without the trigger that the pick-up tests go through.
// The press lands exactly on the block's position, so pointerMove is the whole distance the block
// is asked to travel in its single update.
TEST_P(GridObjectDragTest, OneUpdateMovesTheBlockAndKeepsTheSnapCell) {
    const DragCase& c = GetParam();
    CabinTest::MakeCabin(6, c.columns);
    GridObject* block = PlaceBlock(c.cell, c.size);
    // Neighbours have to stand before the update, which looks for them at the block's sides.
    // Placing them after the dragged block makes no difference to its start, which is read below.
    for (const Neighbour& n : c.neighbours)
        PlaceBlock(n.cell, n.size);
    const vec3 start = block->GetTransform().Position();

    block->OnSelection(&block->GetGameObject(), start);
    block->OnUpdate(&block->GetGameObject(), start + c.pointerMove);

    // The tolerance on x and z absorbs float rounding in the step and easing arithmetic. The one
    // on y is tighter because a drag must not lift or sink the block. The snap cell is made of
    // integers and has to match exactly.
    const vec3 moved = block->GetTransform().Position() - start;
    EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-6f);
    EXPECT_NEAR(moved.z, c.expectedMove.z, 1e-4f);
    EXPECT_EQ(block->SafeGridPos(), c.expectedSnap);
}

const double kSlow = 0.04; // 25 x frame time reaches 1: the block goes all the way to its target
// At this frame time the easing factor is 25 / 60, about 0.417. A full one-unit step then ends
// short of the half-way mark, so the snap cell stays the old one.
const double kFrame = 1.0 / 60.0;

// The cases follow the order of the arithmetic. A pointer 3 right and 4 towards the last row is 5
// units away, so the one-unit limit scales it to (0.6, -0.8), and both parts round to the next
// cell. A block of width two on three columns may have its first column at 1 at most. In the last
// case no neighbour touches a side, so the block slides diagonally by 0.6, but the cell under it,
// (1, 0, 3), is taken and the snap cell stays (0, 0, 2).
INSTANTIATE_TEST_SUITE_P(
    Drag, GridObjectDragTest,
    testing::Values(
        DragCase{"DeadZone", 3, kSlow, {1, 0, 2}, {1, 1}, {}, {0.04f, 0, 0}, {0, 0, 0}, {1, 0, 2}},
        DragCase{"HalfStepSnapsToTheCellUnderTheMiddle",
                 3,
                 kSlow,
                 {1, 0, 2},
                 {1, 1},
                 {},
                 {0.5f, 0, 0},
                 {0.5f, 0, 0},
                 {2, 0, 2}},
        DragCase{"StepLimitedToOneUnit", 3, kSlow, {0, 0, 2}, {1, 1}, {}, {3, 0, 0}, {1, 0, 0}, {1, 0, 2}},
        DragCase{"StepLimitThenEasedByTheFrame",
                 3,
                 kFrame,
                 {0, 0, 2},
                 {1, 1},
                 {},
                 {3, 0, 0},
                 {25.0f / 60.0f, 0, 0},
                 {0, 0, 2}},
        DragCase{
            "DiagonalStepLimit", 3, kSlow, {0, 0, 3}, {1, 1}, {}, {3, 0, -4}, {0.6f, 0, -0.8f}, {1, 0, 4}},
        DragCase{"GridEdgeColumnZero", 3, kSlow, {0, 0, 2}, {1, 1}, {}, {-0.6f, 0, 0}, {0, 0, 0}, {0, 0, 2}},
        DragCase{"GridEdgeLastColumn", 3, kSlow, {2, 0, 2}, {1, 1}, {}, {0.6f, 0, 0}, {0, 0, 0}, {2, 0, 2}},
        DragCase{"GridEdgeRowZero", 3, kSlow, {1, 0, 0}, {1, 1}, {}, {0, 0, 0.6f}, {0, 0, 0}, {1, 0, 0}},
        DragCase{"GridEdgeLastRow", 3, kSlow, {1, 0, 5}, {1, 1}, {}, {0, 0, -0.6f}, {0, 0, 0}, {1, 0, 5}},
        DragCase{"WidthTwoOnThreeColumnsReachesColumnOne",
                 3,
                 kSlow,
                 {0, 0, 2},
                 {1, 2},
                 {},
                 {3, 0, 0},
                 {1, 0, 0},
                 {1, 0, 2}},
        DragCase{"WidthTwoOnThreeColumnsGoesNoFurther",
                 3,
                 kSlow,
                 {1, 0, 2},
                 {1, 2},
                 {},
                 {0.6f, 0, 0},
                 {0, 0, 0},
                 {1, 0, 2}},
        DragCase{"LeftNeighbourKeepsColumnOneOut",
                 3,
                 kSlow,
                 {2, 0, 2},
                 {1, 1},
                 {{{1, 0, 2}, {1, 1}}},
                 {-0.6f, 0, 0},
                 {0, 0, 0},
                 {2, 0, 2}},
        DragCase{"RightNeighbour",
                 3,
                 kSlow,
                 {0, 0, 2},
                 {1, 1},
                 {{{1, 0, 2}, {1, 1}}},
                 {0.6f, 0, 0},
                 {0, 0, 0},
                 {0, 0, 2}},
        DragCase{"RightNeighbourBoundCountsTheDraggedWidth",
                 4,
                 kSlow,
                 {1, 0, 2},
                 {1, 2},
                 {{{3, 0, 2}, {1, 1}}},
                 {0.6f, 0, 0},
                 {0, 0, 0},
                 {1, 0, 2}},
        DragCase{"BackNeighbour",
                 3,
                 kSlow,
                 {1, 0, 2},
                 {1, 1},
                 {{{1, 0, 3}, {1, 1}}},
                 {0, 0, -0.6f},
                 {0, 0, 0},
                 {1, 0, 2}},
        DragCase{"FrontNeighbour",
                 3,
                 kSlow,
                 {1, 0, 2},
                 {1, 1},
                 {{{1, 0, 1}, {1, 1}}},
                 {0, 0, 0.6f},
                 {0, 0, 0},
                 {1, 0, 2}},
        DragCase{"FrontNeighbourFarAwayLetsTheBlockThrough",
                 3,
                 kSlow,
                 {1, 0, 3},
                 {1, 1},
                 {{{1, 0, 0}, {1, 1}}},
                 {0, 0, 0.9f},
                 {0, 0, 0.9f},
                 {1, 0, 2}},
        DragCase{"OccupiedCellKeepsTheOldSnap",
                 3,
                 kSlow,
                 {0, 0, 2},
                 {1, 1},
                 {{{1, 0, 3}, {1, 1}}},
                 {0.6f, 0, -0.6f},
                 {0.6f, 0, -0.6f},
                 {0, 0, 2}}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

struct ClampCase {
    const char* name;
    float value, lo, hi, expected;
};

// The order of the two tests matters when neighbours on both sides push the bounds past each
// other. With lo -3 and hi -4, a value of -3.5 is below lo and gives -3, while -2 passes the first
// test and then gives -4. std::clamp is no substitute, as its behaviour is undefined when lo is
// above hi.
TEST(GridObjectClampTest, LowBoundIsTestedFirst) {
    const ClampCase cases[] = {
        {"inside", 1, 0, 2, 1},
        {"below", -1, 0, 2, 0},
        {"above", 3, 0, 2, 2},
        {"lo above hi, below lo", -3.5f, -3, -4, -3},
        {"lo above hi, at or above lo", -2, -3, -4, -4},
        {"no bounds", 7, -GridObject::kNoBound, GridObject::kNoBound, 7},
    };
    for (const ClampCase& c : cases)
        EXPECT_EQ(GridObject::Clamp(c.value, c.lo, c.hi), c.expected) << c.name;
}

// Drives blocks through their triggers, the way a pointer would, in a cabin of 6 rows and 3
// columns. Press, Drag and Release hand over the trigger's own object, since a press with another
// object is ignored.
class SeatBlockPickUpTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Frames long enough for one update to take the block all the way to its target.
        Engine::Runtime::Options options;
        options.frameTime = 0.04;
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        Frames(1);
        cabin = CabinTest::MakeCabin(6, 3);
    }
    void Press(GridObject& block) {
        TriggerOf(block)->OnSelection(&TriggerOf(block)->GetGameObject(), block.GetTransform().Position());
    }
    // The move counts from where the block is now, not from where it was pressed, so successive
    // drags add up. Keep each one within a unit, or the step limit shortens it.
    void Drag(GridObject& block, vec3 move) {
        Engine::GameObject* pick = &TriggerOf(block)->GetGameObject();
        TriggerOf(block)->OnUpdate(pick, block.GetTransform().Position() + move);
    }
    void Release(GridObject& block) {
        TriggerOf(block)->OnRelease(&TriggerOf(block)->GetGameObject(), block.GetTransform().Position());
    }

    CabinTest::Cabin cabin;
};

// prepare runs once the block has started and before it is pressed. lifts decides both what is
// expected and whether the block has to be released afterwards.
struct RefusalCase {
    const char* name;
    ivec3 cell;
    int level;
    std::function<void(GridObject&, GridManager&)> prepare;
    bool lifts;
};

// Every case checks three signs together: the trigger holds, the block is selected, and its cell
// has left the grid map. A refused press must leave all three untouched.
TEST_F(SeatBlockPickUpTest, APressLiftsOnlyAFreeInteractableBlockOffObstacles) {
    const RefusalCase cases[] = {
        {"free block", {1, 0, 2}, 0, [](GridObject&, GridManager&) {}, true},
        {"not interactable",
         {1, 0, 2},
         0,
         [](GridObject& b, GridManager&) { b.SetInteractable(false); },
         false},
        {"locked while a seat is reserved",
         {1, 0, 2},
         0,
         [](GridObject& b, GridManager&) {
             // Taken but not yet reached means a passenger is on its way to this seat, and moving
             // the block would pull the target away. The flags are plain fields, so
             // CheckPauseInteraction has to run after they change.
             b.GetSeats()[0]->isEmpty = false;
             b.CheckPauseInteraction();
         },
         false},
        {"unlocked once the passenger sat",
         {1, 0, 2},
         0,
         [](GridObject& b, GridManager&) {
             // The same reservation with the passenger arrived: the block may move again and
             // carries its passenger along.
             b.GetSeats()[0]->isEmpty = false;
             b.GetSeats()[0]->agentReached = true;
             b.CheckPauseInteraction();
         },
         true},
        {"on an obstacle cell",
         {1, 0, 2},
         0,
         [](GridObject& b, GridManager& m) {
             // Obstacles live in a map of their own, so the cell can hold the block and an
             // obstacle at once.
             m.ObstacleCells().AddObjectAt(b.GridPosition(), {1, 1}, 101, nullptr);
         },
         false},
        {"level 1 off the entrance cell", {1, 0, 2}, 1, [](GridObject&, GridManager&) {}, false},
        {"level 1 on the entrance cell", {0, 0, 0}, 1, [](GridObject&, GridManager&) {}, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        InteractiveComponents::GameLauncher::SetCurrentLevel(c.level);
        GridObject* block = PlaceBlock(c.cell, {1, 1});
        Frames(1); // the level-1 rule applies when the block starts
        c.prepare(*block, *cabin.manager);

        // The block's own object is not the one the trigger sits on, so this press must do
        // nothing. It comes before the real press, which would otherwise hide its effect.
        TriggerOf(*block)->OnSelection(&block->GetGameObject(), block->GetTransform().Position());
        EXPECT_FALSE(TriggerOf(*block)->IsHolding()) << "only the trigger's own object is taken";
        Press(*block);
        EXPECT_EQ(TriggerOf(*block)->IsHolding(), c.lifts);
        EXPECT_EQ(block->IsSelected(), c.lifts);
        EXPECT_EQ(cabin.manager->GridData().HasObject(c.cell), !c.lifts) << "a held block frees its cells";

        // Released without a drag, the block returns to its starting cell, so the clean-up below
        // finds it there whether it was lifted or refused.
        if (c.lifts)
            Release(*block);
        // Most cases share cell (1, 0, 2). Both maps are cleared before the block is destroyed, or
        // the next case would start on an occupied cell or a leftover obstacle.
        cabin.manager->GridData().RemoveObjectAt(c.cell);
        cabin.manager->ObstacleCells().RemoveObjectAt(c.cell);
        Engine::DestroyImmediate(&block->GetGameObject());
    }
}

TEST_F(SeatBlockPickUpTest, OnlyAReleaseOnAnotherCellStartsTheClock) {
    RecordSpy<GameplayControllerEvent> clock;
    RecordSpy<PassengerQueueManagerEvent> queue;
    RecordSpy<TutorialHandEvent> hand;
    RecordSpy<CursorIndicatorEvent> cursor;
    GridObject* block = PlaceBlock({0, 0, 2}, {1, 1});
    Frames(1);

    // The block goes 0.9, then 1.8 units to the right, which rounds to column 2, and comes back
    // the same way. The return works because lifting took the block's cell out of the map, so it
    // does not count as occupied by the block itself.
    Press(*block);
    Drag(*block, {0.9f, 0, 0});
    Drag(*block, {0.9f, 0, 0});
    EXPECT_EQ(block->SafeGridPos(), ivec3(2, 0, 2)) << "two cells away";
    Drag(*block, {-0.9f, 0, 0});
    Drag(*block, {-0.9f, 0, 0});
    EXPECT_EQ(block->SafeGridPos(), ivec3(0, 0, 2)) << "its own cell is free while it is held";
    Release(*block);

    // A release on the original cell is still a full release: the block sits exactly on its cell,
    // is back in the map once, and the first passenger is asked to act. Only the clock stays
    // untouched.
    EXPECT_EQ(clock.records.size(), 0u);
    EXPECT_EQ(block->GetTransform().Position(), GridManager::CellToWorldPosition({0, 0, 2}));
    EXPECT_THAT(cabin.manager->GridData().Keys(), testing::ElementsAre(ivec3(0, 0, 2)));
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
    EXPECT_EQ(cursor.records.front().Event, CursorIndicatorEvents::UpdatePosition);
    EXPECT_FALSE(cursor.records.front().UseTween);
    EXPECT_EQ(cursor.records.front().GridPos, ivec3(-5, 0, 2)) << "a layout cell";
    EXPECT_EQ(cursor.records.back().Event, CursorIndicatorEvents::DisableCursor);

    // The level changes after the block has started. Had it been 1 earlier, the start rule would
    // refuse this press, because the block is not on the entrance cell.
    InteractiveComponents::GameLauncher::SetCurrentLevel(1);
    Press(*block);
    Drag(*block, {0.9f, 0, 0});
    Release(*block);
    EXPECT_EQ(clock.Count(GameplayControllerEvents::StartTime), 1);
    // One record in all also shows that the earlier release, before the level was set to 1, sent
    // nothing to the hand.
    EXPECT_EQ(hand.records.size(), 1u);
    EXPECT_FALSE(hand.records[0].Enable) << "the first level's hint hand hides";
    // The block's cell, the manager's map and the seat's position must agree after a drop, since
    // passengers look up seats by cell.
    EXPECT_EQ(block->GridPosition(), ivec3(1, 0, 2));
    EXPECT_EQ(cabin.manager->GetGridObjectAt({1, 0, 2}), block);
    EXPECT_EQ(block->GetSeats()[0]->SeatPosition(), ivec3(1, 0, 2));
}

// interrupt runs while the block is held and dragged part of the way. drops tells whether it must
// end the hold.
struct ForcedCase {
    const char* name;
    std::function<void()> interrupt;
    bool drops;
};

// The last two cases are the counterparts: switching controls on, or a state change that leaves
// the level in progress with the gameplay screen showing, must not take the block out of the
// player's hand.
TEST_F(SeatBlockPickUpTest, ControlsSwitchedOffOrAPopUpDropTheBlockOnItsSnapCell) {
    const ForcedCase cases[] = {
        {"pop-up opens",
         [] {
             StatesHandler::SetUiState(UIStates::Settings);
             StatesHandler::OnStateChange.Invoke();
         },
         true},
        {"level ends",
         [] {
             StatesHandler::SetLevelState(LevelStates::End);
             StatesHandler::OnStateChange.Invoke();
         },
         true},
        {"controls off", [] { KvClickToHoldEvent::EnableClickToHold(false); }, true},
        {"controls on", [] { KvClickToHoldEvent::EnableClickToHold(true); }, false},
        {"state change during play", [] { StatesHandler::OnStateChange.Invoke(); }, false},
    };
    for (const ForcedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for every case, because the pop-up and level-end cases leave behind a state
        // in which the block would drop at once.
        StatesHandler::SetLevelState(LevelStates::Progress);
        StatesHandler::SetUiState(UIStates::Gameplay);
        RecordSpy<PassengerQueueManagerEvent> queue;
        GridObject* block = PlaceBlock({0, 0, 2}, {1, 1});
        Frames(1);
        Press(*block);
        // 0.7 is past the half-way mark, so the snap cell is already column 1 while the block
        // itself is not there yet. A forced drop has to cover the remaining 0.3.
        Drag(*block, {0.7f, 0, 0});
        c.interrupt();

        EXPECT_EQ(TriggerOf(*block)->IsHolding(), !c.drops);
        // The spy is created inside the loop, so its count starts at zero in each case. A forced
        // drop asks for the first passenger exactly as a normal release does.
        EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), c.drops ? 1 : 0);
        if (c.drops) {
            EXPECT_EQ(block->GridPosition(), ivec3(1, 0, 2));
            EXPECT_EQ(block->GetTransform().Position(), GridManager::CellToWorldPosition({1, 0, 2}));
        }
        cabin.manager->GridData().RemoveObjectAt(block->GridPosition());
        Engine::DestroyImmediate(&block->GetGameObject());
    }
    // These settings go through static functions and are not tied to the blocks destroyed above,
    // so they are put back for the tests that follow.
    StatesHandler::SetLevelState(LevelStates::Load);
    StatesHandler::SetUiState(UIStates::MainMenu);
    KvClickToHold::SetIsEnabled(false);
}

} // namespace

namespace {

// A block pulses when its colour matches and at least one seat is free, since the booster has
// nothing to offer a full block. Each row is placed in the column of its index.
TEST_F(SeatBlockPickUpTest, TheJumpBoosterPulsesBlocksOfItsColourThatHaveAFreeSeat) {
    struct Row {
        const char* name;
        Colors color;
        bool full;
        bool pulses;
    };
    const Row rows[] = {{"blue with a free seat", Colors::Blue, false, true},
                        {"blue and full", Colors::Blue, true, false},
                        {"red", Colors::Red, false, false}};
    std::vector<KvSelectionScale*> scales;
    for (int i = 0; i < 3; ++i) {
        GridObject* block = PlaceBlock({i, 0, 1}, {1, 1}, rows[i].color);
        block->GetSeats()[0]->isEmpty = !rows[i].full;
        auto* scale = block->GetGameObject().AddComponent<KvSelectionScale>();
        scale->targetObj = &block->GetGameObject();
        scales.push_back(scale);
    }
    JumpPowerUp::OnJumpPowerUpEnabled.Invoke(Colors::Blue);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scales[i]->isSelected, rows[i].pulses) << rows[i].name;
    // The second event must clear the one block that was pulsing and must not start the other two.
    JumpPowerUp::OnJumpPowerUpDisabled.Invoke(Colors::Blue);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(scales[i]->isSelected) << rows[i].name;
}

} // namespace
