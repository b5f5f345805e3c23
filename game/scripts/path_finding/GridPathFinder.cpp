#include "game/scripts/path_finding/GridPathFinder.h"

#include "game/scripts/grid/GridManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

void GridPathFinder::InitGrid() {
    const GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("GridPathFinder: no grid manager in the scene; nothing can be searched", this);
        Grid = KvNodeGrid<GridCellNode>();
        return;
    }
    const int columns = std::max(manager->Columns(), 0);
    const int rows = std::max(manager->Rows(), 0);
    Grid = KvNodeGrid<GridCellNode>(columns, rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Grid.At(column, row) = GridCellNode({column, 0, row}, true, 0, 0, nullptr);
}

std::vector<GridCellNode*> GridPathFinder::GetNeighbours(const GridCellNode& node) {
    std::vector<GridCellNode*> neighbours;
    const int row = node.cellPosition.z;
    const int column = node.cellPosition.x;
    const GridManager* manager = GridManager::Instance();
    AddNeighbour(row + 1, column, neighbours);
    if (manager && !manager->GridData().HasObject({column, 0, row - 1}))
        AddNeighbour(row - 1, column, neighbours);
    AddNeighbour(row, column + 1, neighbours);
    AddNeighbour(row, column - 1, neighbours);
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

int GridPathFinder::GetDistance(const GridCellNode& a, const GridCellNode& b) {
    return std::abs(a.cellPosition.z - b.cellPosition.z) + std::abs(a.cellPosition.x - b.cellPosition.x);
}
