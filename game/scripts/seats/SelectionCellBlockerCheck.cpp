// The cell-blocker check at pick-up.
#include "game/scripts/seats/SelectionCellBlockerCheck.h"

#include "game/scripts/dressing/CursorIndicatorEvent.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/seats/GridObject.h"

namespace {

// Inside the grid and not a key of the block map. Obstacles are keys of it too, through their blocks.
bool IsEmpty(const GridManager& manager, glm::ivec3 cell) {
    return cell.x >= 0 && cell.x < manager.Columns() && cell.z >= 0 && cell.z < manager.Rows() &&
           !manager.GridData().HasObject(cell);
}

// Stops at the first cell that is taken or outside the grid. With a count of 0 it returns true.
template <class CellOf> bool SideFree(const GridManager& manager, int count, CellOf cellOf) {
    for (int i = 0; i < count; ++i)
        if (!IsEmpty(manager, cellOf(i)))
            return false;
    return true;
}

} // namespace

bool SelectionCellBlockerCheck::HasFreeSide() const {
    const GridObject* block = gridObject.Get();
    const GridManager* manager = GridManager::Instance();
    // With no block or no grid nothing can be tested, and Select then shows the unblocked
    // material.
    if (!block || !manager)
        return true;
    const glm::ivec3 p = block->GridPosition();
    // The block grows from its anchor towards +x by cols and towards -z by rows. With anchor (2,
    // 0, 5) and ObjectSize (2, 1) it covers z 5 and 4 at x 2, so the sides tested are x 1, x 3, z
    // 3 and z 6. Corner cells are not tested.
    const int rows = block->ObjectSize().x;
    const int cols = block->ObjectSize().y;
    const bool left = SideFree(*manager, rows, [&](int i) { return glm::ivec3(p.x - 1, p.y, p.z - i); });
    if (left)
        return true;
    const bool right = SideFree(*manager, rows, [&](int i) { return glm::ivec3(p.x + cols, p.y, p.z - i); });
    if (right)
        return true;
    const bool front = SideFree(*manager, cols, [&](int i) { return glm::ivec3(p.x + i, p.y, p.z - rows); });
    if (front)
        return true;
    return SideFree(*manager, cols, [&](int i) { return glm::ivec3(p.x + i, p.y, p.z + 1); });
}

void SelectionCellBlockerCheck::Select() {
    if (HasFreeSide())
        CursorIndicatorEvent::SetUnblockMaterial();
    else
        CursorIndicatorEvent::SetBlockerMaterial();
}

// Puts back the unblocked material whatever Select chose, so a blocked look does not outlast the
// selection.
void SelectionCellBlockerCheck::Deselect() {
    CursorIndicatorEvent::SetUnblockMaterial();
}
