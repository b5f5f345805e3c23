// The placement prototype's cursor and cell marker.
#include "game/scripts/prototypes/PlacementSystem.h"

#include "engine/core/Log.h"

// Drives two markers from one pointer query per frame, after Start has switched the component off
// if the input manager or grid is missing. Update checks both references again, and each marker is
// optional.
void PlacementSystem::Start() {
    if (!inputManager || !grid) {
        Engine::Log::Error(inputManager
                               ? "PlacementSystem: no grid layout to find cells in; placement is off"
                               : "PlacementSystem: no input manager to read the pointer; placement is off",
                           this);
        SetEnabled(false);
    }
}

void PlacementSystem::Update() {
    InputManager* input = inputManager.Get();
    const Engine::GridLayout* layout = grid.Get();
    if (!input || !layout)
        return;
    const glm::vec3 mousePosition = input->GetSelectedMapPosition();
    if (Engine::GameObject* cursor = mouseCursor.Get())
        cursor->GetTransform().SetPosition(mousePosition);
    // Going to a cell and back drops the fraction: with unit cells from the origin, 2.7 becomes 2.
    if (Engine::GameObject* indicator = cellIndicator.Get())
        indicator->GetTransform().SetPosition(layout->CellToWorld(layout->WorldToCell(mousePosition)));
}
