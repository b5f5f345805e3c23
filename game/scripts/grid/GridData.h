// GridData: an occupancy map of the cabin, from game cell to the placement standing there. The grid
// manager keeps two: one for seat blocks (and obstacles, which stand through a block component) and one
// for obstacles alone. Cells are enumerated in slot order (see GridCellMap).
//
// Game cell (column, 0, row), row 0 at the entrance. A block size (x, y) covers x rows and y columns;
// anchored at (c, 0, r) it covers rows r..r+x-1 and columns c..c+y-1, listed row by row.
#pragma once

#include "game/scripts/grid/GridCellMap.h"
#include "game/scripts/grid/PlacementData.h"
#include "game/scripts/level_data/Colors.h"

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class GridObject;

class GridData {
public:
    // Maps every covered cell to one new placement. When any covered cell is already taken nothing is
    // mapped at all and "Already Occupied" is logged as an error; returns whether the placement stands.
    bool AddObjectAt(glm::ivec3 anchor, glm::ivec2 size, int id, GridObject* block);
    // Any covered cell of a placement frees the whole placement; a free cell does nothing.
    void RemoveObjectAt(glm::ivec3 cell);
    [[nodiscard]] bool HasObject(glm::ivec3 cell) const;
    // Every covered cell is free in this map and inside the grid manager's Rows x Columns. An empty or
    // negative size covers nothing and gives true. Without a grid manager in the scene nothing fits.
    [[nodiscard]] bool CanPlaceObjectsAt(glm::ivec3 anchor, glm::ivec2 size) const;
    // The placement's own cell list (not a copy), or null when the cell is free.
    [[nodiscard]] const std::vector<glm::ivec3>* GetOccupiedCellsAt(glm::ivec3 cell) const;
    [[nodiscard]] std::shared_ptr<PlacementData> GetPlacementDataAt(glm::ivec3 cell) const;
    // The blocks of a colour once for every empty seat, each at the place of that seat's cell in the
    // enumeration: the order in which the front passenger tries them.
    [[nodiscard]] std::vector<Engine::Ref<GridObject>> GetEmptyGridObjects(Colors color) const;

    // Occupied cells in enumeration order.
    [[nodiscard]] std::vector<glm::ivec3> Keys() const { return placedObjects.Keys(); }
    [[nodiscard]] std::size_t Count() const { return placedObjects.Count(); }
    // Visits the occupied cells in enumeration order; the visitor must not change the map.
    template <class Visit> void ForEachCell(Visit&& visit) const { placedObjects.ForEachCell(visit); }

private:
    [[nodiscard]] static std::vector<glm::ivec3> CalculatePositions(glm::ivec3 anchor, glm::ivec2 size);

    GridCellMap placedObjects;
};
