// LevelSolver: finds the fewest block drags after which the whole queue of a level can sit down.
//
// A move is one drag: a block picked up and put down on another cell, reached by sliding it one cell at
// a time over cells where it fits (inside the cabin, clear of other blocks and obstacles), which is
// what the drag's neighbour and edge clamps let a player do. The search is breadth-first over board
// positions, identical blocks counted as one position, and bounded by a state cap and a move cap.
// Positions are screened with a quick reachability count; the first one that passes is replayed on a
// LevelBoard, through the game's own maps and passengers, and only what the game confirms is a solution.
#pragma once

#include "tools/level_solver/LevelBoard.h"

#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace LevelSolving {

struct BlockMove {
    // Index into the board's pieces, in spawn order.
    std::size_t piece = 0;
    // The anchor cell at every step, from where the block stood to where it is put down.
    std::vector<glm::ivec3> path;

    [[nodiscard]] glm::ivec3 From() const { return path.front(); }
    [[nodiscard]] glm::ivec3 To() const { return path.back(); }
};

struct SolverLimits {
    std::size_t maxStates = 400000;
    int maxMoves = 16;
};

struct Solution {
    bool solved = false;
    // The search stopped at a limit; an unsolved level may then have a longer solution.
    bool capped = false;
    std::vector<BlockMove> moves;
    // Where each passenger, front first, sits after the moves.
    std::vector<SeatingStep> seating;
    float walkAndSitSeconds = 0.0f;
    std::size_t statesVisited = 0;
    std::string failure;

    // A fair clock leaves a player this long to think through and make each move.
    static constexpr float kSecondsPerMove = 3.0f;

    [[nodiscard]] int MoveCount() const { return static_cast<int>(moves.size()); }
    // The least time a level's clock may give for this solution.
    [[nodiscard]] float FairClockSeconds() const {
        return kSecondsPerMove * static_cast<float>(MoveCount()) + walkAndSitSeconds;
    }
};

class LevelSolver {
public:
    // Builds its boards in a runtime of its own, so it may be called while a game runs.
    [[nodiscard]] static Solution Solve(const CabinoraLevelDataSo& level, SolverLimits limits = {});
};

} // namespace LevelSolving
