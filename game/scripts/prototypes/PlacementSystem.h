// PlacementSystem: the placement prototype. Each frame it puts the cursor on the placement-layer point
// under the pointer and the cell marker on the corner of the grid-layout cell holding that point.
#pragma once

#include "game/scripts/prototypes/InputManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/GridLayout.h"

class PlacementSystem : public Engine::Behaviour {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> mouseCursor;
    Engine::Ref<Engine::GameObject> cellIndicator;
    Engine::Ref<InputManager> inputManager;
    Engine::Ref<Engine::GridLayout> grid;

protected:
    void Start() override;
    void Update() override;
};
