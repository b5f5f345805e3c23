// A* over the cabin grid: the fixed neighbour order with the base's tie-breaks, both start-node modes,
// and the rule that a seat block is never entered from the row behind it.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/path_finding/GridPathFinder.h"

#include "engine/testing/EngineFixture.h"

#include <optional>
#include <vector>

using glm::ivec2;
using glm::ivec3;

namespace {

using CellList = std::vector<ivec2>; // (column, row)

// Finder builds a cabin and a finder for it and keeps both, so Node and the test bodies work on
// the latest pair.
class GridPathFinderTest : public Engine::Testing::EngineFixture {
protected:
    // Note the swapped order: MakeCabin takes rows first. The cabin has to exist before InitGrid,
    // which takes the grid's size from the grid manager.
    GridPathFinder& Finder(int columns, int rows) {
        cabin = CabinTest::MakeCabin(rows, columns);
        finder = Engine::GameObject::Create("Passenger")->AddComponent<GridPathFinder>();
        finder->InitGrid();
        return *finder;
    }
    // Looks the node up on every call, so it also addresses the right node after InitGrid has
    // rebuilt the grid.
    GridCellNode& Node(ivec2 cell) { return finder->Grid.At(cell.x, cell.y); }

    static CellList Cells(std::span<GridCellNode* const> path) {
        CellList cells;
        for (const GridCellNode* node : path)
            cells.emplace_back(node->cellPosition.x, node->cellPosition.z);
        return cells;
    }

    CabinTest::Cabin cabin;
    GridPathFinder* finder = nullptr;
};

// A block and an unwalkable node are different things here. A node under a block stays walkable
// and is only closed from the row behind it, while an unwalkable node is closed from every side.
struct SearchCase {
    const char* name;
    int columns;
    int rows;
    std::vector<ivec2> blocks;     // cells holding a seat block in the grid manager's map
    std::vector<ivec2> unwalkable; // nodes marked not walkable
    ivec2 start;
    ivec2 target;
    bool includeStartNode;
    // An empty list is a success, for a start that is its own target and is left out. No value
    // means that no route exists.
    std::optional<CellList> path; // none: no path
};

// Steps are offered in the order up a row, down, right, left, which settles equal routes: from (0,
// 0) to (1, 1) the path climbs to (0, 1) first. A seat at (1, 1) approached from (1, 2) would be
// entered from behind, so the path goes right to (2, 2), down to (2, 1) and then left into it.
TEST_F(GridPathFinderTest, SearchTable) {
    const SearchCase cases[] = {
        {"start is target, included", 3, 3, {}, {}, {1, 1}, {1, 1}, true, CellList{{1, 1}}},
        {"start is target, left out", 3, 3, {}, {}, {1, 1}, {1, 1}, false, CellList{}},
        {"1x1 grid", 1, 1, {}, {}, {0, 0}, {0, 0}, true, CellList{{0, 0}}},
        {"unwalkable start, included", 3, 3, {}, {{0, 0}}, {0, 0}, {2, 0}, true, std::nullopt},
        {"unwalkable start is target, included", 3, 3, {}, {{0, 0}}, {0, 0}, {0, 0}, true, std::nullopt},
        {"unwalkable start, left out", 3, 1, {}, {{0, 0}}, {0, 0}, {2, 0}, false, CellList{{1, 0}, {2, 0}}},
        {"equal routes: up a row is offered before right",
         3,
         3,
         {},
         {},
         {0, 0},
         {1, 1},
         true,
         CellList{{0, 0}, {0, 1}, {1, 1}}},
        {"equal routes: longer climb stays in the first column",
         3,
         3,
         {},
         {},
         {0, 0},
         {2, 2},
         false,
         CellList{{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"unwalkable target", 3, 3, {}, {{2, 2}}, {0, 0}, {2, 2}, true, std::nullopt},
        {"wall with a gap",
         3,
         3,
         {},
         {{0, 1}, {1, 1}},
         {0, 0},
         {0, 2},
         true,
         CellList{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}},
        {"seat entered from the entrance side",
         3,
         3,
         {{1, 1}},
         {},
         {1, 0},
         {1, 1},
         true,
         CellList{{1, 0}, {1, 1}}},
        {"seat entered from its left", 3, 3, {{1, 1}}, {}, {0, 1}, {1, 1}, true, CellList{{0, 1}, {1, 1}}},
        {"seat entered from its right", 3, 3, {{1, 1}}, {}, {2, 1}, {1, 1}, true, CellList{{2, 1}, {1, 1}}},
        {"seat not entered from the row behind it: goes round",
         3,
         3,
         {{1, 1}},
         {},
         {1, 2},
         {1, 1},
         true,
         CellList{{1, 2}, {2, 2}, {2, 1}, {1, 1}}},
        {"seat behind which is the only way in", 1, 3, {{0, 1}}, {}, {0, 2}, {0, 1}, true, std::nullopt},
        {"block rule looks at the map, not walkability",
         1,
         3,
         {{0, 0}},
         {},
         {0, 1},
         {0, 0},
         false,
         std::nullopt},
        {"free cell below is offered", 1, 3, {}, {}, {0, 2}, {0, 0}, false, CellList{{0, 1}, {0, 0}}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Finder(c.columns, c.rows);
        for (ivec2 block : c.blocks)
            ASSERT_TRUE(cabin.manager->GridData().AddObjectAt({block.x, 0, block.y}, {1, 1}, 1, nullptr));
        for (ivec2 wall : c.unwalkable)
            Node(wall).isWalkable = false;
        const auto path = finder->FindPath(Node(c.start), Node(c.target), c.includeStartNode);
        // Compared before the cells, so that a missing path is reported as such and the expected
        // list is read only when there is one.
        ASSERT_EQ(path.has_value(), c.path.has_value());
        if (path) {
            EXPECT_EQ(Cells(*path), *c.path);
        }
        // Both objects go at once, so the next case builds its cabin with no earlier grid manager
        // around.
        Engine::DestroyImmediate(&cabin.manager->GetGameObject());
        Engine::DestroyImmediate(&finder->GetGameObject());
    }
}

TEST_F(GridPathFinderTest, EqualFLowerHWinsEvenWhenAppendedLater) {
    // From (0,0) to (1,1) on 3 x 2: after the climb to (0,1), the target (F 2, h 0) is appended after
    // (1,0) (F 2, h 1); the target is taken first, so (1,0) is never expanded and (2,0) never reached.
    Finder(3, 2);
    const auto path = finder->FindPath(Node({0, 0}), Node({1, 1}), true);
    ASSERT_TRUE(path);
    EXPECT_EQ(Cells(*path), (CellList{{0, 0}, {0, 1}, {1, 1}}));
    // A null parent shows that the search did not reach (2, 0). The parent of (1, 0) shows that it
    // had been offered and was waiting when the target was taken, so the tie was real.
    EXPECT_EQ(Node({2, 0}).parent, nullptr);
    EXPECT_EQ(Node({1, 0}).parent, &Node({0, 0}));
}

// At a corner the cells outside the grid are dropped and the order of the rest is kept. A block in
// the row below removes that one neighbour, while both sides stay. Distance is counted in steps
// along the axes: 2 columns and 1 row make 3.
TEST_F(GridPathFinderTest, NeighboursComeUpDownRightLeftAndSkipASeatBelow) {
    Finder(3, 3);
    auto cells = [&](ivec2 at) { return Cells(finder->GetNeighbours(Node(at))); };
    EXPECT_EQ(cells({1, 1}), (CellList{{1, 2}, {1, 0}, {2, 1}, {0, 1}}));
    EXPECT_EQ(cells({0, 0}), (CellList{{0, 1}, {1, 0}}));
    EXPECT_EQ(cells({2, 2}), (CellList{{2, 1}, {1, 2}}));
    ASSERT_TRUE(cabin.manager->GridData().AddObjectAt({1, 0, 0}, {1, 1}, 1, nullptr));
    EXPECT_EQ(cells({1, 1}), (CellList{{1, 2}, {2, 1}, {0, 1}}));
    EXPECT_EQ(finder->GetDistance(Node({0, 0}), Node({2, 1})), 3);
}

// A node is marked with a cost and as unwalkable, then the cabin grows from 3 to 4 columns. A
// second InitGrid must pick up the new size and carry nothing over, as leftover costs or parents
// would mislead the next search.
TEST_F(GridPathFinderTest, InitGridFollowsTheLiveSizeWithFreshNodes) {
    Finder(3, 6);
    Node({2, 5}).gCost = 7;
    Node({2, 5}).isWalkable = false;
    cabin.manager->AddColumn();
    finder->InitGrid();
    ASSERT_EQ(finder->Grid.Columns(), 4);
    ASSERT_EQ(finder->Grid.Rows(), 6);
    const GridCellNode& corner = Node({3, 5});
    EXPECT_EQ(corner.cellPosition, ivec3(3, 0, 5));
    EXPECT_TRUE(corner.isWalkable);
    EXPECT_EQ(Node({2, 5}).gCost, 0);
    EXPECT_TRUE(Node({2, 5}).isWalkable);
    EXPECT_EQ(Node({2, 5}).parent, nullptr);
}

// Creates the finder directly, because the Finder helper would build a cabin and with it a grid
// manager. InitGrid must cope by leaving zero columns and logging the reason.
TEST_F(GridPathFinderTest, WithoutAGridManagerTheGridIsEmptyAndSaysSo) {
    auto* lone = Engine::GameObject::Create("Passenger")->AddComponent<GridPathFinder>();
    lone->InitGrid();
    EXPECT_EQ(lone->Grid.Columns(), 0);
    EXPECT_TRUE(Logged("no grid manager"));
}

} // namespace
