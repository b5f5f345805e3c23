// Placing an anchor beside the cabin grid's last column.
#include "game/scripts/camera_fit/GridSideOffsetHandler.h"

#include "game/scripts/grid/GridManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

void GridSideOffsetHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
}

void GridSideOffsetHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
    // Stops a move in progress, so the anchor does not go on travelling while the handler is
    // disabled.
    _tween.Kill();
}

// The record serves only as a signal here, so the grid manager must already hold the new size when
// it is raised.
void GridSideOffsetHandler::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange: {
        const GridManager* manager = GridManager::Instance();
        if (!manager) {
            Engine::Log::Error("GridSideOffsetHandler found no grid manager", this);
            return;
        }
        const int rows = manager->Rows();
        const int columns = manager->Columns();
        // The far-column edge, from 2 units beyond the entrance row's side to the last row's far side.
        const glm::vec3 e = manager->GridToWorldSpace({columns - 5, 0, 4}) + glm::vec3(0.0f, 0.0f, 2.0f);
        const glm::vec3 f = manager->GridToWorldSpace({columns - 5, 0, 4 - rows});
        // The midpoint of the edge: for 4 columns and 6 rows the corners are layout cells (-1, 0,
        // 4) and (-1, 0, -2). The 2 units added to one corner shift the middle by 1 along +z.
        const glm::vec3 target = (e + f) * 0.5f + offset;
        Engine::Transform& t = GetTransform();
        if (!useTween) {
            t.SetPosition(target);
            return;
        }
        // The earlier move must end first, or two tweens would write the same position towards
        // different targets.
        _tween.Kill();
        _tween = Engine::Tweens::Move(t, target, tweenDuration).SetEase(easeType);
        break;
    }
    }
}
