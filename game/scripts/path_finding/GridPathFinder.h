// GridPathFinder: A* over the cabin grid. The node grid follows the grid manager's live size and is
// rebuilt whole before every search step, so a column added mid-level is searched at once.
//
// Neighbours come in a fixed order (up a row, down a row, right, left), which with the base's
// tie-breaks decides which of several equal routes is walked. A step down a row (toward the entrance)
// is never offered into a cell that holds a seat block: passengers sit down from the entrance side
// or from beside the seat, never by climbing over its back.
//
// Nothing can change the grid manager while a search runs, so a search reads it once: its size and
// which cells hold a block, kept in the finder's own table for the search's neighbour lists.
#pragma once

#include "game/scripts/path_finding/GridCellNode.h"
#include "game/scripts/path_finding/KvPathFinderBase.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class GridManager;

class GridPathFinder : public KvPathFinderBase<GridCellNode> {
public:
    // A fresh [Columns, Rows] grid of walkable nodes with no costs and no parents (in the storage of the
    // last grid when it is large enough). Without a grid manager in the scene the grid is empty and an
    // error is logged.
    void InitGrid();

    // The operations are final: the search calls them directly, and the neighbour lists apply
    // AddNeighbour's rule without calling it.
    std::optional<Path> FindPath(GridCellNode& startNode, GridCellNode& targetNode,
                                 bool includeStartNode) final;
    // A view of the finder's neighbour list, valid until the next call.
    [[nodiscard]] std::span<GridCellNode* const> GetNeighbours(const GridCellNode& node) final;
    // Appends Grid[column, row] when the position lies inside the grid manager's size.
    void AddNeighbour(int row, int column, std::vector<GridCellNode*>& neighbours) final;
    // Manhattan distance between the two cells: every step costs 1.
    [[nodiscard]] int GetDistance(const GridCellNode& a, const GridCellNode& b) final {
        const int rows = a.cellPosition.z - b.cellPosition.z;
        const int columns = a.cellPosition.x - b.cellPosition.x;
        return (rows < 0 ? -rows : rows) + (columns < 0 ? -columns : columns);
    }

private:
    // The grid manager as a search sees it.
    struct Cabin {
        const GridManager* manager = nullptr;
        int columns = 0;
        int rows = 0;
        std::vector<std::uint8_t> blocks; // [row * columns + column]: a block's cell in the manager's map
    };

    void ReadCabin();
    // AddNeighbour's rule on the size the search read.
    void Offer(int row, int column, std::vector<GridCellNode*>& neighbours) {
        if (row < 0 || column < 0 || row >= _cabin.rows || column >= _cabin.columns ||
            !Grid.Contains(column, row))
            return;
        neighbours.push_back(&Grid.At(column, row));
    }

    Cabin _cabin;
    bool _searching = false; // _cabin holds for the search under way
};
