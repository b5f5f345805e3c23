// LevelText: a level as plain text for designers and for test failure messages: the cabin drawn row by
// row (the entrance row first, as the camera shows it), the blocks by colour, the obstacles, the queue,
// and when given a solution its drags, the cabin after them, where everyone sits and the clock budget.
//
// Cabin cells, two characters each: a colour letter for a block (upper case when it can be dragged,
// lower case when it is fixed), followed by '=' when the block goes on into the next cell of the row;
// '@' a disco ball, '#' a speaker, '.' a free cell. The entrance is the top left cell.
#pragma once

#include "tools/level_solver/LevelSolver.h"

#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include <string>

namespace LevelSolving {

class LevelText {
public:
    // Draws on a board in a runtime of its own, like the solver.
    [[nodiscard]] static std::string Describe(const CabinoraLevelDataSo& level,
                                              const Solution* solution = nullptr);
    // The cabin of a board as it stands now.
    [[nodiscard]] static std::string Cabin(const CabinoraLevelDataSo& level, const LevelBoard& board);
    // "Blue", or "Blue (hidden)".
    [[nodiscard]] static std::string Passenger(Colors color, bool visible);
};

} // namespace LevelSolving
