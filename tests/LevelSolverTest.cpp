// The level solver on small cabins: the fewest drags, the passengers' own way of reaching a seat, the
// first level's lock, and the levels it must refuse.
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/CabinSketch.h"
#include "tools/level_solver/LevelText.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using LevelSolving::LevelSolver;
using LevelSolving::SketchLevel;

namespace {

class LevelSolverTest : public Engine::Testing::EngineFixture {};

struct Case {
    const char* name;
    int id;
    std::vector<std::string> rows;
    std::string queue;
    bool solved;
    int moves;
};

// Row 0 is the entrance row; the passengers start at its first cell.
const Case kCases[] = {
    {"SeatedAsItStands", 2, {". . . ", "B R=R "}, "BRR", true, 0},
    {"BlockOnTheEntrance", 2, {"R . . ", ". . . ", ". B . "}, "BR", true, 1},
    // The blue seat is walled in on its entrance side and both sides; the free cell behind it does
    // not count, because passengers never climb into a seat from the row behind.
    {"SeatReachableOnlyFromBehind", 2, {". . . . ", ". # . . ", "# B # . ", ". . . . "}, "B", true, 1},
    // The red double's only way out goes round a corner, in one drag.
    {"DoubleSlidesRoundACorner", 2, {". g . ", "R=R . ", "b . . "}, "BRRG", true, 1},
    // The blue block must leave its walled cell itself, which the first level does not allow.
    {"FirstLevelOnlyTheEntranceBlockMoves", 1, {"R . # ", ". # B ", ". . . "}, "BR", false, 0},
    {"SameCabinOnALaterLevel", 2, {"R . # ", ". # B ", ". . . "}, "BR", true, 2},
    {"MoreBluesThanBlueSeats", 2, {". . ", "B R "}, "BB", false, 0},
    {"EveryWayInBlockedForGood", 2, {". b . ", "b # . ", "B . . "}, "BBB", false, 0},
};

class LevelSolverCases : public LevelSolverTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LevelSolverCases, FindsTheFewestDrags) {
    const Case& c = GetParam();
    const CabinoraLevelDataSo level = SketchLevel(c.id, c.rows, c.queue);
    const LevelSolving::Solution solution = LevelSolver::Solve(level);
    const std::string text = LevelSolving::LevelText::Describe(level, &solution);
    ASSERT_EQ(solution.solved, c.solved) << text;
    EXPECT_FALSE(solution.capped) << text;
    if (!c.solved) {
        EXPECT_FALSE(solution.failure.empty());
        return;
    }
    EXPECT_EQ(solution.MoveCount(), c.moves) << text;
    EXPECT_EQ(solution.seating.size(), c.queue.size()) << text;
    for (const LevelSolving::BlockMove& move : solution.moves)
        for (std::size_t i = 1; i < move.path.size(); ++i) {
            const glm::ivec3 step = move.path[i] - move.path[i - 1];
            EXPECT_EQ(std::abs(step.x) + std::abs(step.z), 1) << "a drag slides one cell at a time\n" << text;
        }
}

INSTANTIATE_TEST_SUITE_P(Cabins, LevelSolverCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSolverTest, BlockedEntranceIsClearedByMovingTheEntranceBlock) {
    const CabinoraLevelDataSo level = SketchLevel(1, {"R . . ", ". . . ", ". B . "}, "BR");
    const LevelSolving::Solution solution = LevelSolver::Solve(level);
    ASSERT_TRUE(solution.solved);
    ASSERT_EQ(solution.MoveCount(), 1);
    EXPECT_EQ(solution.moves[0].From(), glm::ivec3(0, 0, 0));
    EXPECT_NE(solution.moves[0].To(), glm::ivec3(0, 0, 0));
    // Walks: the blue passenger four cells to (1, 0, 2), then red to wherever its block went.
    EXPECT_EQ(solution.seating[0].seat, glm::ivec3(1, 0, 2));
    EXPECT_EQ(solution.seating[0].pathCells, 4);
    EXPECT_GT(solution.FairClockSeconds(), LevelSolving::Solution::kSecondsPerMove);
}

TEST_F(LevelSolverTest, StateCapStopsTheSearchAndSaysSo) {
    const CabinoraLevelDataSo level = SketchLevel(2, {"R . # ", ". # B ", ". . . "}, "BR");
    LevelSolving::SolverLimits limits;
    limits.maxStates = 2;
    const LevelSolving::Solution solution = LevelSolver::Solve(level, limits);
    EXPECT_FALSE(solution.solved);
    EXPECT_TRUE(solution.capped);
}

TEST_F(LevelSolverTest, BoardsAreGoneAfterwards) {
    const CabinoraLevelDataSo level = SketchLevel(2, {"R . . ", ". B . "}, "BR");
    const auto live = [this] {
        return std::count_if(runtime->Objects().begin(), runtime->Objects().end(),
                             [](const auto& object) { return object != nullptr; });
    };
    const auto before = live();
    (void)LevelSolver::Solve(level);
    EXPECT_EQ(live(), before);
}

} // namespace
