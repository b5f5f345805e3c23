// GridManager: the gameplay scene's grid. It owns the cabin size, the two occupancy maps and the scene's
// grid layout, converts between game cells and the layout's cells, and grows or shrinks the cabin.
//
// Two cell systems meet here. Game cells (column, 0, row), row 0 at the entrance, are what maps,
// blocks, seats and level records use. The layout's cells are (column - 5, 0, 4 - row): layout x grows
// with the column and layout z falls as the row grows; the scene places the layout so that these fixed
// offsets line the cabin up with the floor.
#pragma once

#include "game/scripts/grid/GridData.h"
#include "toolkit/tools/singleton/KvSingleton.h"

#include "engine/core/Ref.h"
#include "engine/world/GridLayout.h"

#include <glm/glm.hpp>

#include <memory>

class GridObject;
class GridSizeHandler;
class SeatTrigger;

class GridManager : public KvSingleton<GridManager> {
public:
    // Editor-set.
    Engine::Ref<GridSizeHandler> gridSizeHandler;
    Engine::Ref<Engine::GridLayout> grid;

    [[nodiscard]] int Rows() const { return _rows; }
    void SetRows(int rows) { _rows = rows; }
    [[nodiscard]] int Columns() const { return _columns; }
    void SetColumns(int columns) { _columns = columns; }

    // Seat blocks, and obstacles through their block component.
    [[nodiscard]] ::GridData& GridData() { return gridData; }
    [[nodiscard]] const ::GridData& GridData() const { return gridData; }
    // Obstacles only.
    [[nodiscard]] ::GridData& ObstacleCells() { return cellsWithObstacles; }
    [[nodiscard]] const ::GridData& ObstacleCells() const { return cellsWithObstacles; }

    // Level set-up, before any block is spawned: the floor fits at once, with no tween.
    void SetupGrid(int rows, int columns);
    // Size steps never touch the maps; a new column is the highest index. No lower bound is checked.
    void AddColumn();
    void RemoveColumn();
    void AddRow();
    void RemoveRow();

    // Layout cell <-> world, through the scene's grid layout (cell corner; containing cell by floor).
    [[nodiscard]] glm::vec3 GridToWorldSpace(glm::ivec3 layoutCell) const;
    [[nodiscard]] glm::ivec3 WorldToGridSpace(glm::vec3 world) const;
    // A game cell's world position through the scene's manager.
    [[nodiscard]] static glm::vec3 CellToWorldPosition(glm::ivec3 gameCell);

    [[nodiscard]] static constexpr int ConvertToGridColumn(int column) { return column - 5; }
    [[nodiscard]] static constexpr int ConvertToGameColumn(int layoutX) { return layoutX + 5; }
    [[nodiscard]] static constexpr int ConvertToGridRow(int row) { return 4 - row; }
    [[nodiscard]] static constexpr int ConvertToGameRow(int layoutZ) { return 4 - layoutZ; }
    [[nodiscard]] static constexpr glm::ivec3 ToLayoutCell(glm::ivec3 gameCell) {
        return {ConvertToGridColumn(gameCell.x), 0, ConvertToGridRow(gameCell.z)};
    }
    [[nodiscard]] static constexpr glm::ivec3 ToGameCell(glm::ivec3 layoutCell) {
        return {ConvertToGameColumn(layoutCell.x), 0, ConvertToGameRow(layoutCell.z)};
    }

    [[nodiscard]] bool CellExists(int row, int column) const;
    [[nodiscard]] std::shared_ptr<PlacementData> GetPlacementDataAt(glm::ivec3 gameCell) const;
    // The block standing on a cell; null when none stands there or it has been destroyed.
    [[nodiscard]] GridObject* GetGridObjectAt(glm::ivec3 gameCell) const;
    // The first seat, in seat order, of the block on a cell whose own cell is that cell.
    [[nodiscard]] SeatTrigger* GetSeatTriggerAt(glm::ivec3 gameCell) const;

protected:
    void Start() override;

private:
    int _rows = 6;
    int _columns = 3;
    ::GridData gridData;
    ::GridData cellsWithObstacles;
};
