// Occupancy map operations. AddObjectAt checks the whole footprint before mapping any of it, so a clash
// can never leave half a block registered.
#include "game/scripts/grid/GridData.h"

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/Log.h"

// Keeps the occupancy map consistent for whole footprints: a size is expanded into a cell list,
// and adding, testing and removing all walk such a list. The cells of one block share a single
// PlacementData, whose own list leads from any one cell back to the full footprint. Adding refuses
// taken cells but does not look at the cabin's edge; that test is in CanPlaceObjectsAt, so a
// caller that cares about bounds has to ask it first.
std::vector<glm::ivec3> GridData::CalculatePositions(glm::ivec3 anchor, glm::ivec2 size) {
    std::vector<glm::ivec3> cells;
    // Returning early also keeps a negative number from becoming a huge reserve once it is cast to
    // size_t.
    if (size.x <= 0 || size.y <= 0)
        return cells;
    cells.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // Anchor (1, 0, 2) with size (2, 3) gives (1, 0, 2), (2, 0, 2), (3, 0, 2), then the same
    // columns in row 3.
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j)
            cells.emplace_back(anchor.x + j, anchor.y, anchor.z + i);
    return cells;
}

bool GridData::AddObjectAt(glm::ivec3 anchor, glm::ivec2 size, int id, GridObject* block) {
    std::vector<glm::ivec3> cells = CalculatePositions(anchor, size);
    for (const glm::ivec3& cell : cells) {
        if (placedObjects.Contains(cell)) {
            Engine::Log::Error("Already Occupied", block);
            return false;
        }
    }
    // The list is moved into the record, so the loop below has to read it from the placement.
    auto placement = std::make_shared<PlacementData>(std::move(cells), id, block);
    for (const glm::ivec3& cell : placement->occupiedPositions)
        placedObjects.Add(cell, placement);
    return true;
}

void GridData::RemoveObjectAt(glm::ivec3 cell) {
    const GridCellMap::Value* found = placedObjects.Find(cell);
    if (!found)
        return;
    // Hold the placement: removing its last cell would otherwise drop the list being walked.
    const std::shared_ptr<PlacementData> placement = *found;
    for (const glm::ivec3& covered : placement->occupiedPositions)
        placedObjects.Remove(covered);
}

bool GridData::HasObject(glm::ivec3 cell) const {
    return placedObjects.Contains(cell);
}

bool GridData::CanPlaceObjectsAt(glm::ivec3 anchor, glm::ivec2 size) const {
    const GridManager* manager = GridManager::Instance();
    for (const glm::ivec3& cell : CalculatePositions(anchor, size)) {
        if (placedObjects.Contains(cell))
            return false;
        if (!manager || cell.z < 0 || cell.z >= manager->Rows() || cell.x < 0 || cell.x >= manager->Columns())
            return false;
    }
    return true;
}

// The pointer reaches into the shared placement, so it is good only while something still holds
// that placement; removing the block from the map can end it.
const std::vector<glm::ivec3>* GridData::GetOccupiedCellsAt(glm::ivec3 cell) const {
    const GridCellMap::Value* found = placedObjects.Find(cell);
    return found ? &(*found)->occupiedPositions : nullptr;
}

std::shared_ptr<PlacementData> GridData::GetPlacementDataAt(glm::ivec3 cell) const {
    const GridCellMap::Value* found = placedObjects.Find(cell);
    return found ? *found : nullptr;
}

std::vector<Engine::Ref<GridObject>> GridData::GetEmptyGridObjects(Colors color) const {
    std::vector<Engine::Ref<GridObject>> blocks;
    placedObjects.ForEach([&](glm::ivec3 cell, const GridCellMap::Value& placement) {
        GridObject* block = placement->gridObject.Get();
        if (!block || block->Color() != color)
            return;
        // The enumeration meets a block once per covered cell. Matching the seat's cell to the
        // visited one adds the block once per empty seat instead of once per seat and cell.
        for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
            const SeatTrigger* seat = seatRef.Get();
            if (seat && seat->isEmpty && seat->SeatPosition() == cell)
                blocks.emplace_back(block);
        }
    });
    return blocks;
}
