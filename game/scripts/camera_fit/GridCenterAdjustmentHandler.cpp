// Placing an anchor at the bottom-centre or the centre of the cabin grid.
#include "game/scripts/camera_fit/GridCenterAdjustmentHandler.h"

#include "game/scripts/grid/GridManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void GridCenterAdjustmentHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(this);
}

void GridCenterAdjustmentHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(this);
}

void GridCenterAdjustmentHandler::OnKvEvent(GridSizeHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSizeHandlerEvents::OnGridSizeChange: {
        const GridManager* manager = GridManager::Instance();
        if (!manager) {
            Engine::Log::Error("GridCenterAdjustmentHandler found no grid manager", this);
            return;
        }
        const int rows = manager->Rows();
        const int columns = manager->Columns();
        // The grid's corners in layout cells: the entrance row's side (a, b) and beyond the last row (p, q).
        const glm::vec3 a = manager->GridToWorldSpace({-5, 0, 4});
        const glm::vec3 b = manager->GridToWorldSpace({columns - 5, 0, 4});
        const glm::vec3 p = manager->GridToWorldSpace({-5, 0, 4 - rows});
        const glm::vec3 q = manager->GridToWorldSpace({columns - 5, 0, 4 - rows});
        glm::vec3 position;
        if (calculateFromBottom) {
            position = (p + q) * 0.5f + offset +
                       glm::vec3(0.0f, 0.0f, additionOnColumnAdd.z * static_cast<float>(columns - 3));
        } else {
            // The entrance side's corners count from 2 units further out along +z.
            const glm::vec3 lift{0.0f, 0.0f, 2.0f};
            position = ((a + lift) + (b + lift) + p + q) * 0.25f + offset;
        }
        GetTransform().SetPosition(position);
        break;
    }
    }
}
