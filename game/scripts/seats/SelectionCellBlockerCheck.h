// SelectionCellBlockerCheck: the last selection effect of a seat block. At pick-up it tells the
// placement cursor whether the block has any free neighbouring row or column to move into; the block's
// own cells are already free then, so only other blocks, obstacles and the grid edge count.
#pragma once

#include "toolkit/shared/selection/KvSelectionBase.h"

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

class GridObject;

class SelectionCellBlockerCheck : public KvSelectionBase {
public:
    // Editor-set.
    Engine::Ref<GridObject> gridObject;

    void Select() override;
    void Deselect() override;

    // Whether some side of the block has all its neighbouring cells free.
    [[nodiscard]] bool HasFreeSide() const;
};
