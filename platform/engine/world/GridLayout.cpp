// Cell and world conversions.
#include "engine/world/GridLayout.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

namespace {
// Converts between cells, local points and world points, with cell size plus gap as the step on
// each axis. Going out, a local point is scaled, rotated and then moved; WorldToCell undoes these
// in reverse order and hands the result to LocalToCell. The tolerance is a fraction of a cell, not
// a world distance.
constexpr float kBoundaryTolerance = 1e-5f;
} // namespace

glm::vec3 GridLayout::CellToLocal(glm::ivec3 cell) const {
    return glm::vec3(cell) * Pitch();
}

glm::ivec3 GridLayout::LocalToCell(glm::vec3 local) const {
    const glm::vec3 pitch = Pitch();
    glm::ivec3 cell(0);
    for (int i = 0; i < 3; ++i) {
        // An axis without extent holds every point in cell 0.
        if (!(std::abs(pitch[i]) > 0.0f))
            continue;
        const double units = static_cast<double>(local[i]) / static_cast<double>(pitch[i]);
        // With a step of 1, 2.999995 lands in cell 3 and -0.25 in cell -1.
        cell[i] = static_cast<int>(std::floor(units + kBoundaryTolerance));
    }
    return cell;
}

glm::vec3 GridLayout::CellToWorld(glm::ivec3 cell) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * (t.LossyScale() * CellToLocal(cell));
}

glm::vec3 GridLayout::GetCellCenterWorld(glm::ivec3 cell) const {
    const Transform& t = GetTransform();
    // Half the cell size, not half the step, so the gap doesn't shift the centre: size 1, gap 0.5
    // and cell 2 give 3.5.
    return t.Position() + t.Rotation() * (t.LossyScale() * (CellToLocal(cell) + _cellSize * 0.5f));
}

glm::ivec3 GridLayout::WorldToCell(glm::vec3 world) const {
    const Transform& t = GetTransform();
    glm::vec3 local = glm::conjugate(t.Rotation()) * (world - t.Position());
    const glm::vec3 s = t.LossyScale();
    // An axis scaled to zero can't be undone, so it reads as local 0 instead of dividing by zero.
    for (int i = 0; i < 3; ++i)
        local[i] = s[i] != 0.0f ? local[i] / s[i] : 0.0f;
    return LocalToCell(local);
}

} // namespace Engine
