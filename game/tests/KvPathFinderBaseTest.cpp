// The generic A* loop: tie-breaks, the two start-node modes, and re-parenting only on a strictly lower cost.
#include "game/scripts/path_finding/KvPathFinderBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace {

struct Node : KvPathNode {
    int x = 0, y = 0;
};

// A plain 4-neighbour grid finder with Manhattan distance, neighbours up, down, right, left.
class Finder : public KvPathFinderBase<Node> {
public:
    Finder(int columns, int rows) {
        Grid = KvNodeGrid<Node>(columns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                Grid.At(c, r).x = c;
                Grid.At(c, r).y = r;
            }
    }
    std::span<Node* const> GetNeighbours(const Node& n) override {
        std::vector<Node*>& out = NeighbourList();
        AddNeighbour(n.y + 1, n.x, out);
        AddNeighbour(n.y - 1, n.x, out);
        AddNeighbour(n.y, n.x + 1, out);
        AddNeighbour(n.y, n.x - 1, out);
        return out;
    }
    void AddNeighbour(int row, int column, std::vector<Node*>& out) override {
        if (Grid.Contains(column, row))
            out.push_back(&Grid.At(column, row));
    }
    int GetDistance(const Node& a, const Node& b) override {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }
};

std::vector<std::pair<int, int>> Cells(std::span<Node* const> path) {
    std::vector<std::pair<int, int>> out;
    for (const Node* n : path)
        out.emplace_back(n->x, n->y);
    return out;
}

using CellList = std::vector<std::pair<int, int>>;

TEST(KvPathFinderBaseTest, StartEqualsTargetInBothModes) {
    Finder f(1, 1);
    Node& s = f.Grid.At(0, 0);
    auto with = f.FindPath(s, s, true);
    ASSERT_TRUE(with);
    EXPECT_EQ(Cells(*with), (CellList{{0, 0}}));
    auto without = f.FindPath(s, s, false);
    ASSERT_TRUE(without);
    EXPECT_TRUE(without->empty());
}

TEST(KvPathFinderBaseTest, UnwalkableStartCountsOnlyWhenItIsIncluded) {
    Finder f(2, 1);
    f.Grid.At(0, 0).isWalkable = false;
    EXPECT_FALSE(f.FindPath(f.Grid.At(0, 0), f.Grid.At(0, 0), true));
    auto without = f.FindPath(f.Grid.At(0, 0), f.Grid.At(1, 0), false);
    ASSERT_TRUE(without);
    EXPECT_EQ(Cells(*without), (CellList{{1, 0}}));
}

TEST(KvPathFinderBaseTest, EqualCostPathsFollowTheNeighbourOrder) {
    // From (0,0) to (1,1): going up first is offered before going right; with equal F and h the
    // earlier-appended node is expanded first, so the path climbs first.
    Finder f(2, 2);
    auto path = f.FindPath(f.Grid.At(0, 0), f.Grid.At(1, 1), true);
    ASSERT_TRUE(path);
    EXPECT_EQ(Cells(*path), (CellList{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(KvPathFinderBaseTest, BlockedTargetOrWallGivesNone) {
    Finder f(3, 1);
    f.Grid.At(1, 0).isWalkable = false;
    EXPECT_FALSE(f.FindPath(f.Grid.At(0, 0), f.Grid.At(2, 0), true));
    Finder g(2, 1);
    g.Grid.At(1, 0).isWalkable = false;
    EXPECT_FALSE(g.FindPath(g.Grid.At(0, 0), g.Grid.At(1, 0), true));
}

TEST(KvPathFinderBaseTest, DetourAroundAWall) {
    Finder f(3, 3);
    f.Grid.At(1, 0).isWalkable = false;
    f.Grid.At(1, 1).isWalkable = false;
    auto path = f.FindPath(f.Grid.At(0, 0), f.Grid.At(2, 0), false);
    ASSERT_TRUE(path);
    EXPECT_EQ(Cells(*path), (CellList{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
}

TEST(KvPathFinderBaseTest, AnEqualCostReReachKeepsTheFirstParent) {
    // Around the walls from (0,2) to (0,0) two ten-step paths tie. (1,3) is first reached from (0,3) and
    // then again, at the same cost, from (1,2): only a strictly lower cost may re-parent it, so the path
    // keeps going up first; re-parenting on a tie would send it right first.
    //   row 3  . . . .
    //   row 2  S . # .
    //   row 1  # # . .
    //   row 0  T . . .
    Finder f(4, 4);
    for (auto [c, r] : CellList{{0, 1}, {1, 1}, {2, 2}})
        f.Grid.At(c, r).isWalkable = false;
    auto path = f.FindPath(f.Grid.At(0, 2), f.Grid.At(0, 0), false);
    ASSERT_TRUE(path);
    EXPECT_EQ(Cells(*path),
              (CellList{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(f.Grid.At(1, 3).parent, &f.Grid.At(0, 3));
}

TEST(KvPathFinderBaseTest, SearchesOnOneGridAnswerAsOnFreshGrids) {
    // The passenger searches the same grid for several seats in a row: whatever an earlier search left
    // on the nodes (costs, parents, open and closed marks, a failed search that closed everything) must
    // not change a later answer.
    struct Search {
        std::pair<int, int> target;
        bool includeStartNode;
    };
    const Search searches[] = {{{3, 3}, true},  {{1, 0}, false}, {{3, 0}, true}, {{0, 3}, true},
                               {{2, 2}, false}, {{0, 0}, true},  {{3, 3}, false}};
    auto walls = [](Finder& f) {
        f.Grid.At(1, 1).isWalkable = false;
        f.Grid.At(2, 1).isWalkable = false;
        f.Grid.At(3, 1).isWalkable = false;
        f.Grid.At(2, 3).isWalkable = false;
        f.Grid.At(3, 2).isWalkable = false; // (3, 3) is walled in
    };
    Finder reused(4, 4);
    walls(reused);
    for (const Search& s : searches) {
        Finder fresh(4, 4);
        walls(fresh);
        const auto expected = fresh.FindPath(
            fresh.Grid.At(0, 0), fresh.Grid.At(s.target.first, s.target.second), s.includeStartNode);
        const auto got = reused.FindPath(reused.Grid.At(0, 0),
                                         reused.Grid.At(s.target.first, s.target.second), s.includeStartNode);
        SCOPED_TRACE(testing::Message() << "target " << s.target.first << "," << s.target.second);
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (got) {
            EXPECT_EQ(Cells(*got), Cells(*expected));
        }
    }
}

} // namespace
