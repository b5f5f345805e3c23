// GridSpawnHandler: turns a level's cell entries into seat blocks and obstacles on the board, placed on
// their cells and registered in the grid manager's maps. Entries that do not fit are skipped, so a
// later entry overlapping an earlier one is the one left out.
#pragma once

#include "game/scripts/grid/GridSpawnHandlerEvent.h"
#include "game/scripts/level_data/GridCellData.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/GridLayout.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

class GridManager;
class GridObject;

class GridSpawnHandler : public Engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<GridSpawnHandlerEvent> {
public:
    // Editor-set.
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<Engine::GridLayout> grid;
    // Parents of spawned blocks and obstacles.
    Engine::Ref<Engine::GameObject> seatsHolder;
    Engine::Ref<Engine::GameObject> obstaclesHolder;

    void OnKvEvent(GridSpawnHandlerEvent kvEvent) override;

    void Spawn(const GridCellData& cellData);
    // Destroys everything spawned, at once. The maps keep the cells: the scene is about to go anyway.
    void ResetAll();

    // Every spawned object, in spawn order.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& PlacedObjects() const {
        return placedObjects;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Instantiates a template on a cell and checks that the footprint its block will register (the
    // template's own asset size, which may differ from the entry's) is free, so the registration can
    // never clash. Null, with the instance gone again, when anything fails.
    GridObject* Place(const std::string& templateName, glm::ivec3 anchor, glm::ivec2 checkedSize,
                      Engine::GameObject* holder);

    std::vector<Engine::Ref<Engine::GameObject>> placedObjects;
};
