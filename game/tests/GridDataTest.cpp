// The occupancy map and the grid manager's cell systems: footprints, whole-placement refusals, the
// slot-order enumeration the passenger search depends on, and the empty-seat listing.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/grid/GridData.h"
#include "game/scripts/grid/GridManager.h"

#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

using CabinTest::BlockAsset;
using CabinTest::MakeBlock;
using CabinTest::MakeCabin;
using glm::ivec2;
using glm::ivec3;

namespace {

// Checks the map from grid cells to placed blocks, and the manager that owns such a map, on a
// cabin of 6 rows and 3 columns. Some tests place bare ids straight into the fixture's own map;
// others make real blocks, whose SetGridPosition enters them in the manager's map. Cells are
// written as column, 0, row, but sizes as rows, columns. The cabin is made first because even the
// fixture's own map is tested against its bounds.
class GridDataTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cabin = MakeCabin(6, 3);
    }

    CabinTest::Cabin cabin;
    GridData map;
};

// A placement tried on an empty map: the anchor is the cell with the lowest column and row, and
// the size extends it to the right and to the back.
struct FitCase {
    const char* name;
    ivec3 anchor;
    ivec2 size;
    bool fits;
};

// Rows run from 0 to 5 and columns from 0 to 2. From {2, 0, 5} a size of {1, 2} needs column 3,
// and from {0, 0, 5} a size of {2, 1} needs row 6, so both are refused. A size of zero or less
// covers no cell, so even an anchor outside the grid passes.
TEST_F(GridDataTest, CanPlaceObjectsAtTestsEveryCoveredCellAgainstTheGrid) {
    const FitCase cases[] = {
        {"last cell", {2, 0, 5}, {1, 1}, true},
        {"double sticks out right", {2, 0, 5}, {1, 2}, false},
        {"two rows stick out back", {0, 0, 5}, {2, 1}, false},
        {"whole width", {0, 0, 0}, {1, 3}, true},
        {"negative column", {-1, 0, 0}, {1, 1}, false},
        {"negative row", {0, 0, -1}, {1, 1}, false},
        {"empty size covers nothing", {7, 0, 9}, {0, 1}, true},
        {"negative size covers nothing", {0, 0, 0}, {-1, 2}, true},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(map.CanPlaceObjectsAt(c.anchor, c.size), c.fits) << c.name;
}

TEST_F(GridDataTest, CanPlaceObjectsAtSeesTakenCells) {
    ASSERT_TRUE(map.AddObjectAt({1, 0, 1}, {1, 1}, 7, nullptr));
    // The footprint is columns 0 and 1 of row 1, and its second cell is taken; row 0 is untouched,
    // so its whole width still fits.
    EXPECT_FALSE(map.CanPlaceObjectsAt({0, 0, 1}, {1, 2}));
    EXPECT_TRUE(map.CanPlaceObjectsAt({0, 0, 0}, {1, 3}));
}

TEST_F(GridDataTest, ABlockCoversItsCellsRowByRowAndAnyCellRemovesAll) {
    ASSERT_TRUE(map.AddObjectAt({1, 0, 2}, {1, 2}, 11, nullptr));
    const auto* cells = map.GetOccupiedCellsAt({2, 0, 2});
    ASSERT_NE(cells, nullptr);
    EXPECT_THAT(*cells, testing::ElementsAre(ivec3(1, 0, 2), ivec3(2, 0, 2)));
    EXPECT_EQ(cells, map.GetOccupiedCellsAt({1, 0, 2})) << "one list shared by the placement's cells";
    EXPECT_EQ(map.GetPlacementDataAt({1, 0, 2})->Id(), 11);

    map.AddObjectAt({0, 0, 3}, {2, 2}, 12, nullptr);
    // Rows form the outer loop: both columns of row 3 come before those of row 4. Removal frees
    // cells in this same order, which the enumeration test relies on.
    EXPECT_THAT(*map.GetOccupiedCellsAt({0, 0, 3}),
                testing::ElementsAre(ivec3(0, 0, 3), ivec3(1, 0, 3), ivec3(0, 0, 4), ivec3(1, 0, 4)));

    // Removed through its second cell, the placement frees its first cell too. Six cells were
    // taken, so the four of block 12 remain.
    map.RemoveObjectAt({2, 0, 2});
    EXPECT_FALSE(map.HasObject({1, 0, 2}));
    EXPECT_FALSE(map.HasObject({2, 0, 2}));
    EXPECT_EQ(map.GetOccupiedCellsAt({1, 0, 2}), nullptr);
    EXPECT_EQ(map.GetPlacementDataAt({1, 0, 2}), nullptr);
    EXPECT_EQ(map.Count(), 4u);

    map.RemoveObjectAt({2, 0, 5}); // a free cell
    EXPECT_EQ(map.Count(), 4u);
}

TEST_F(GridDataTest, AClashRefusesTheWholePlacementWithAnError) {
    ASSERT_TRUE(map.AddObjectAt({2, 0, 2}, {1, 1}, 1, nullptr));
    // The footprint covers column 1, which is free, and then column 2, which is taken; a
    // cell-by-cell placement without a check would leave half a block behind.
    EXPECT_FALSE(map.AddObjectAt({1, 0, 2}, {1, 2}, 2, nullptr));
    EXPECT_TRUE(Logged("Already Occupied"));
    EXPECT_FALSE(map.HasObject({1, 0, 2})) << "the cell before the clash stays free";
    EXPECT_EQ(map.GetPlacementDataAt({2, 0, 2})->Id(), 1);
    EXPECT_EQ(map.Count(), 1u);
}

TEST_F(GridDataTest, EnumerationReusesFreedSlotsMostRecentFirst) {
    const ivec3 a1{0, 0, 0}, a2{1, 0, 0}, b1{2, 0, 3}, a3{0, 0, 4}, a4{1, 0, 4};
    map.AddObjectAt(a1, {1, 2}, 1, nullptr);
    map.AddObjectAt(b1, {1, 1}, 2, nullptr);
    // The keys come in slot order: a1 in slot 0, a2 in slot 1, b1 in slot 2.
    EXPECT_THAT(map.Keys(), testing::ElementsAre(a1, a2, b1));

    // Pick-up frees a1 then a2; put-down maps a3 into a2's slot and a4 into a1's.
    map.RemoveObjectAt(a2);
    map.AddObjectAt(a3, {1, 2}, 1, nullptr);
    // Slots 0 and 1 were freed in that order, so slot 1 is reused first: a3 goes there and a4 into
    // slot 0, which lists a4 ahead of a3.
    EXPECT_THAT(map.Keys(), testing::ElementsAre(a4, a3, b1));

    // Put back where it came from: a3 and a4 free their slots in list order, so the reversal undoes itself.
    map.RemoveObjectAt(a3);
    map.AddObjectAt(a1, {1, 2}, 1, nullptr);
    EXPECT_THAT(map.Keys(), testing::ElementsAre(a1, a2, b1));

    // A smaller block takes only the most recently freed slot; new cells go after the last slot.
    map.RemoveObjectAt(a1);
    map.AddObjectAt({2, 0, 4}, {1, 1}, 3, nullptr);
    map.AddObjectAt({2, 0, 5}, {1, 1}, 4, nullptr);
    map.AddObjectAt({0, 0, 5}, {1, 1}, 5, nullptr);
    // Removing a1 and a2 frees slots 0 and 1. The cell {2, 0, 4} takes slot 1, {2, 0, 5} takes
    // slot 0, and {0, 0, 5} finds no free slot and gets slot 3, after b1.
    EXPECT_THAT(map.Keys(), testing::ElementsAre(ivec3(2, 0, 5), ivec3(2, 0, 4), b1, ivec3(0, 0, 5)));
}

TEST_F(GridDataTest, EmptyBlocksOfAColourAreListedOncePerEmptySeat) {
    GridObject* twoEmpty = MakeBlock(BlockAsset(11, Colors::Blue, {1, 2}));
    GridObject* full = MakeBlock(BlockAsset(1, Colors::Blue, {1, 1}));
    GridObject* red = MakeBlock(BlockAsset(4, Colors::Red, {1, 1}));
    GridObject* halfFull = MakeBlock(BlockAsset(12, Colors::Blue, {1, 2}));
    // This is the manager's map, the one SetGridPosition fills, and not the fixture's own.
    // halfFull is left unplaced for now, so the first listing cannot contain it.
    GridData& blocks = cabin.manager->GridData();
    ASSERT_TRUE(twoEmpty->SetGridPosition({1, 0, 2}));
    ASSERT_TRUE(full->SetGridPosition({0, 0, 0}));
    ASSERT_TRUE(red->SetGridPosition({0, 0, 1}));
    full->GetSeats()[0]->isEmpty = false;

    auto found = blocks.GetEmptyGridObjects(Colors::Blue);
    // Both seats of twoEmpty count, so it appears twice; full has no empty seat and red has the
    // wrong colour.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Get(), twoEmpty);
    EXPECT_EQ(found[1].Get(), twoEmpty);
    EXPECT_TRUE(blocks.GetEmptyGridObjects(Colors::Green).empty());

    ASSERT_TRUE(halfFull->SetGridPosition({0, 0, 4}));
    halfFull->GetSeats()[0]->isEmpty = false;
    found = blocks.GetEmptyGridObjects(Colors::Blue);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2].Get(), halfFull) << "only its second seat is offered";
}

TEST_F(GridDataTest, ManagerLooksUpBlocksAndSeatsAndForgetsDestroyedBlocks) {
    GridObject* block = MakeBlock(BlockAsset(11, Colors::Blue, {1, 2}));
    ASSERT_TRUE(block->SetGridPosition({1, 0, 3}));
    GridManager& manager = *cabin.manager;
    EXPECT_EQ(manager.GetGridObjectAt({2, 0, 3}), block);
    // The second cell of the block leads to its second seat, index 1, so seats follow the same
    // order as the covered cells.
    EXPECT_EQ(manager.GetSeatTriggerAt({2, 0, 3}), block->GetSeats()[1].Get());
    EXPECT_EQ(manager.GetGridObjectAt({0, 0, 3}), nullptr);

    Engine::DestroyImmediate(&block->GetGameObject());
    // Destroying the object does not free its cells: the placement record stays, while lookups
    // that lead to the block or its seat give null. Freeing the cells takes a RemoveObjectAt.
    EXPECT_NE(manager.GetPlacementDataAt({1, 0, 3}), nullptr) << "the map keeps the cells";
    EXPECT_EQ(manager.GetGridObjectAt({1, 0, 3}), nullptr);
    EXPECT_EQ(manager.GetSeatTriggerAt({1, 0, 3}), nullptr);
}

TEST_F(GridDataTest, GameAndLayoutCellsConvertBothWays) {
    EXPECT_EQ(GridManager::CellToWorldPosition({0, 0, 0}), cabin.manager->GridToWorldSpace({-5, 0, 4}));
    // Columns grow with x and rows run against z: column 2 gives -5 + 2 = -3, and row 5 gives 4 -
    // 5 = -1.
    EXPECT_EQ(GridManager::CellToWorldPosition({2, 0, 5}), glm::vec3(-3.0f, 0.0f, -1.0f));
    for (const ivec3 cell : {ivec3(0, 0, 0), ivec3(2, 0, 5), ivec3(7, 0, -3)})
        EXPECT_EQ(GridManager::ToGameCell(GridManager::ToLayoutCell(cell)), cell);
    // A point inside a cell rounds down on each axis, also below zero: -4.5 becomes -5 and 3.5
    // becomes 3.
    EXPECT_EQ(cabin.manager->WorldToGridSpace({-4.5f, 0.0f, 3.5f}), ivec3(-5, 0, 3));
    // The arguments here are row, then column, the reverse of a cell's x and z, so 5, 2 is the
    // last cell of the cabin.
    EXPECT_TRUE(cabin.manager->CellExists(5, 2));
    EXPECT_FALSE(cabin.manager->CellExists(6, 2));
    EXPECT_FALSE(cabin.manager->CellExists(0, 3));
}

TEST_F(GridDataTest, SizeStepsChangeOnlyTheSize) {
    GridManager& manager = *cabin.manager;
    manager.GridData().AddObjectAt({2, 0, 0}, {1, 1}, 1, nullptr);
    // Column 3 lies outside a grid three columns wide. The same question succeeds after AddColumn,
    // so the map reads the current size on each call, and the block already placed stays where it
    // is.
    EXPECT_FALSE(manager.GridData().CanPlaceObjectsAt({3, 0, 0}, {1, 1}));
    manager.AddColumn();
    EXPECT_EQ(manager.Columns(), 4);
    EXPECT_TRUE(manager.GridData().CanPlaceObjectsAt({3, 0, 0}, {1, 1}));
    EXPECT_TRUE(manager.GridData().HasObject({2, 0, 0}));
    manager.RemoveRow();
    manager.AddRow();
    manager.RemoveColumn();
    EXPECT_EQ(manager.Rows(), 6);
    EXPECT_EQ(manager.Columns(), 3);
}

} // namespace
