// GridPathFinder: A* over the cabin grid. The node grid follows the grid manager's live size and is
// rebuilt whole before every search step, so a column added mid-level is searched at once.
//
// Neighbours come in a fixed order (up a row, down a row, right, left), which with the base's
// tie-breaks decides which of several equal routes is walked. A step down a row (toward the entrance)
// is never offered into a cell that holds a seat block: passengers sit down from the entrance side
// or from beside the seat, never by climbing over its back.
#pragma once

#include "game/scripts/path_finding/GridCellNode.h"
#include "game/scripts/path_finding/KvPathFinderBase.h"

#include <vector>

class GridPathFinder : public KvPathFinderBase<GridCellNode> {
public:
    // A fresh [Columns, Rows] grid of walkable nodes with no costs and no parents. Without a grid
    // manager in the scene the grid is empty and an error is logged.
    void InitGrid();

    [[nodiscard]] std::vector<GridCellNode*> GetNeighbours(const GridCellNode& node) override;
    // Appends Grid[column, row] when the position lies inside the grid manager's size.
    void AddNeighbour(int row, int column, std::vector<GridCellNode*>& neighbours) override;
    // Manhattan distance between the two cells: every step costs 1.
    [[nodiscard]] int GetDistance(const GridCellNode& a, const GridCellNode& b) override;
};
