// GridLayout: a regular grid of cells in its object's local space. Cell (x, y, z) has its corner at
// local (x, y, z) * (cellSize + cellGap), so cell x runs along the object's X, y along its Y and z along
// its Z; with the object unrotated the cells (x, 0, z) tile the floor plane. The object's position,
// rotation and scale place the grid in the world.
#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class GridLayout : public Component {
public:
    [[nodiscard]] glm::vec3 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec3 size) { _cellSize = size; }
    [[nodiscard]] glm::vec3 CellGap() const { return _cellGap; }
    void SetCellGap(glm::vec3 gap) { _cellGap = gap; }

    // The cell's corner (its lowest local coordinates) in world space.
    [[nodiscard]] glm::vec3 CellToWorld(glm::ivec3 cell) const;
    [[nodiscard]] glm::vec3 GetCellCenterWorld(glm::ivec3 cell) const;
    // The cell that contains the point, by floor, so points left of or behind the origin give negative
    // cells. A gap belongs to the cell before it. A point a hair below a cell boundary (within 1e-5 of a
    // cell) counts as on it, so a cell's corner maps back to that cell after rounding.
    [[nodiscard]] glm::ivec3 WorldToCell(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 CellToLocal(glm::ivec3 cell) const;
    [[nodiscard]] glm::ivec3 LocalToCell(glm::vec3 local) const;

private:
    [[nodiscard]] glm::vec3 Pitch() const { return _cellSize + _cellGap; }

    glm::vec3 _cellSize{1.0f};
    glm::vec3 _cellGap{0.0f};
};

} // namespace Engine
