#include "game/scripts/path_finding/GridPathFinder.h"

#include "game/scripts/grid/GridManager.h"

#include "engine/core/Log.h"

#include <algorithm>

void GridPathFinder::InitGrid() {
    const GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("GridPathFinder: no grid manager in the scene; nothing can be searched", this);
        Grid.Reset(0, 0);
        return;
    }
    const int columns = std::max(manager->Columns(), 0);
    const int rows = std::max(manager->Rows(), 0);
    // Every node is made anew in the grid's own storage, which a search step of the same size reuses.
    Grid.Reset(columns, rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Grid.At(column, row) = GridCellNode({column, 0, row}, true, 0, 0, nullptr);
}

std::optional<GridPathFinder::Path>
GridPathFinder::FindPath(GridCellNode& startNode, GridCellNode& targetNode, bool includeStartNode) {
    ReadCabin();
    _searching = true;
    struct End {
        bool& searching;
        ~End() { searching = false; }
    } end{_searching};
    return Search(*this, startNode, targetNode, includeStartNode);
}

void GridPathFinder::ReadCabin() {
    _cabin.manager = GridManager::Instance();
    _cabin.columns = _cabin.manager ? _cabin.manager->Columns() : 0;
    _cabin.rows = _cabin.manager ? _cabin.manager->Rows() : 0;
    const int columns = std::max(_cabin.columns, 0);
    const int rows = std::max(_cabin.rows, 0);
    _cabin.blocks.assign(static_cast<std::size_t>(columns * rows), 0);
    if (!_cabin.manager)
        return;
    // Cells outside the grid are never offered, so only the grid's own cells are kept.
    _cabin.manager->GridData().ForEachCell([&](glm::ivec3 cell) {
        if (cell.y == 0 && cell.x >= 0 && cell.z >= 0 && cell.x < columns && cell.z < rows)
            _cabin.blocks[static_cast<std::size_t>(cell.z * columns + cell.x)] = 1;
    });
}

std::span<GridCellNode* const> GridPathFinder::GetNeighbours(const GridCellNode& node) {
    if (!_searching)
        ReadCabin();
    std::vector<GridCellNode*>& neighbours = NeighbourList();
    if (!_cabin.manager)
        return neighbours;
    const int row = node.cellPosition.z;
    const int column = node.cellPosition.x;
    Offer(row + 1, column, neighbours);
    // A cell below that is outside the grid is never offered, whatever the map holds there.
    if (row - 1 < 0 || column < 0 || column >= _cabin.columns || row - 1 >= _cabin.rows ||
        !_cabin.blocks[static_cast<std::size_t>((row - 1) * _cabin.columns + column)])
        Offer(row - 1, column, neighbours);
    Offer(row, column + 1, neighbours);
    Offer(row, column - 1, neighbours);
    return neighbours;
}

void GridPathFinder::AddNeighbour(int row, int column, std::vector<GridCellNode*>& neighbours) {
    const GridManager* manager = GridManager::Instance();
    if (!manager || row < 0 || column < 0 || row >= manager->Rows() || column >= manager->Columns())
        return;
    // A grid built for another size than the manager's would be indexed out of range; such a cell is
    // left out rather than read.
    if (!Grid.Contains(column, row))
        return;
    neighbours.push_back(&Grid.At(column, row));
}
