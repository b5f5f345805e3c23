// Grid size changes, cell conversions and lookups of the scene's grid.
#include "game/scripts/grid/GridManager.h"

#include "game/scripts/grid/GridSizeHandler.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/Log.h"

// Changes the cabin size and answers cell questions for the scene. Each size operation stores the
// new count before it calls the size handler, because the handler takes the size from its manager
// reference when it fits the floor. World positions go through the grid layout, while block and
// seat lookups go through gridData, the map whose placements carry a block.
void GridManager::Start() {
    KvSingleton<GridManager>::Start();
}

void GridManager::SetupGrid(int rows, int columns) {
    SetRows(rows);
    SetColumns(columns);
    if (GridSizeHandler* handler = gridSizeHandler.Get())
        handler->SetupGrid(rows, columns);
}

void GridManager::AddColumn() {
    SetColumns(Columns() + 1);
    if (GridSizeHandler* handler = gridSizeHandler.Get())
        handler->AddColumn();
}

void GridManager::RemoveColumn() {
    // From 3 columns this leaves 2: column index 2 then fails CellExists, while entries for it
    // stay in the maps.
    SetColumns(Columns() - 1);
    if (GridSizeHandler* handler = gridSizeHandler.Get())
        handler->RemoveColumn();
}

void GridManager::AddRow() {
    SetRows(Rows() + 1);
    if (GridSizeHandler* handler = gridSizeHandler.Get())
        handler->AddRow();
}

void GridManager::RemoveRow() {
    SetRows(Rows() - 1);
    if (GridSizeHandler* handler = gridSizeHandler.Get())
        handler->RemoveRow();
}

glm::vec3 GridManager::GridToWorldSpace(glm::ivec3 layoutCell) const {
    if (const Engine::GridLayout* layout = grid.Get())
        return layout->CellToWorld(layoutCell);
    // The origin returned below is a fallback; only the log tells it apart from a real position.
    Engine::Log::Error("GridManager has no grid layout to place cells with", this);
    return glm::vec3(0.0f);
}

glm::ivec3 GridManager::WorldToGridSpace(glm::vec3 world) const {
    if (const Engine::GridLayout* layout = grid.Get())
        return layout->WorldToCell(world);
    Engine::Log::Error("GridManager has no grid layout to place cells with", this);
    return glm::ivec3(0);
}

glm::vec3 GridManager::CellToWorldPosition(glm::ivec3 gameCell) {
    // Game cell (1, 0, 2) becomes layout cell (-4, 0, 2) before the layout places it.
    if (const GridManager* manager = Instance())
        return manager->GridToWorldSpace(ToLayoutCell(gameCell));
    Engine::Log::Error("No GridManager in the scene to place a cell with");
    return glm::vec3(0.0f);
}

bool GridManager::CellExists(int row, int column) const {
    return row >= 0 && row < Rows() && column >= 0 && column < Columns();
}

std::shared_ptr<PlacementData> GridManager::GetPlacementDataAt(glm::ivec3 gameCell) const {
    return gridData.GetPlacementDataAt(gameCell);
}

GridObject* GridManager::GetGridObjectAt(glm::ivec3 gameCell) const {
    const std::shared_ptr<PlacementData> placement = gridData.GetPlacementDataAt(gameCell);
    return placement ? placement->gridObject.Get() : nullptr;
}

SeatTrigger* GridManager::GetSeatTriggerAt(glm::ivec3 gameCell) const {
    GridObject* block = GetGridObjectAt(gameCell);
    if (!block)
        return nullptr;
    // A block can cover several cells, so finding the block is not enough: the seat's own cell has
    // to match. A covered cell without a seat of its own gives null.
    for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats())
        if (SeatTrigger* seat = seatRef.Get(); seat && seat->SeatPosition() == gameCell)
            return seat;
    return nullptr;
}
