// GridCenterAdjustmentHandler: keeps a scene anchor at the bottom-centre of the cabin grid (the middle of
// the edge beyond the last row), or at the grid's centre, plus an editor-set offset. In bottom mode the
// anchor also moves out along z for each column beyond three.
#pragma once

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

class GridCenterAdjustmentHandler : public Engine::Behaviour,
                                    public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // Editor-set.
    glm::vec3 offset{0.0f, 0.0f, -3.57f};
    bool calculateFromBottom = true;
    // Only its z is used, per column beyond three, and only in bottom mode.
    glm::vec3 additionOnColumnAdd{0.0f, 0.0f, 0.6f};

    // Takes the size from the scene's grid manager, not from the record, and places at once.
    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

    // The grid layout's cell of a game cell (column, 0, row).
    [[nodiscard]] static constexpr glm::ivec3 ConvertToGridCell(glm::ivec3 gameGridCell) {
        return GridManager::ToLayoutCell(gameGridCell);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
