// GridSideOffsetHandler: keeps a scene anchor beside the middle of the cabin grid's edge beyond its last
// column, an editor-set offset further out. Whether it moves at once or tweens is its own setting; the
// size record's tween flag is not consulted.
#pragma once

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class GridSideOffsetHandler : public Engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // Editor-set.
    glm::vec3 offset{3.57f, 0.0f, 0.0f};
    bool useTween = false;
    float tweenDuration = 0.2f;
    Engine::Ease easeType = Engine::Ease::Linear;

    // Takes the size from the scene's grid manager, not from the record.
    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

    // The grid layout's cell of a game cell (column, 0, row).
    [[nodiscard]] static constexpr glm::ivec3 ConvertToGridCell(glm::ivec3 gameGridCell) {
        return GridManager::ToLayoutCell(gameGridCell);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween _tween;
};
