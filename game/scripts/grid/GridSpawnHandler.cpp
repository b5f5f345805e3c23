// Spawning a level's cell entries.
#include "game/scripts/grid/GridSpawnHandler.h"

#include "game/scripts/grid/GridCellText.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/seats/GridObject.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using Korvane::Tools::Events::RegisterEvent;

// Turns spawn events into objects on the board. An entry passes an anchor bounds check and a fit
// test of its asset's size in both maps; Place then instantiates the template, compares the size
// its block reports and gives the block its anchor. Obstacles are entered in the obstacle map as a
// last step, once their block stands. Placed objects are remembered in spawn order until ResetAll
// destroys them.
void GridSpawnHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<GridSpawnHandlerEvent>(this);
}

void GridSpawnHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<GridSpawnHandlerEvent>(this);
}

void GridSpawnHandler::OnKvEvent(GridSpawnHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case GridSpawnHandlerEvents::Spawn:
        Spawn(kvEvent.CellData);
        break;
    case GridSpawnHandlerEvents::ResetAll:
        ResetAll();
        break;
    }
}

void GridSpawnHandler::Spawn(const GridCellData& cellData) {
    GridManager* manager = gridManager.Get();
    if (!manager) {
        Engine::Log::Error("GridSpawnHandler has no GridManager to spawn on", this);
        return;
    }
    // The record's y is dropped because the maps compare all three components of a key, and game
    // cells have 0 there.
    const glm::ivec3 anchor(cellData.CellPosition.x, 0, cellData.CellPosition.z);
    if (anchor.z < 0 || anchor.x < 0 || anchor.z >= manager->Rows() || anchor.x >= manager->Columns())
        return;

    GridData& blocks = manager->GridData();
    GridData& obstacles = manager->ObstacleCells();
    // The footprint has to be free in both maps. An empty size covers no cell and passes, which
    // leaves the anchor check above as its only bound.
    const auto fits = [&](glm::ivec2 size) {
        return blocks.CanPlaceObjectsAt(anchor, size) && obstacles.CanPlaceObjectsAt(anchor, size);
    };

    // An entry that answers to both kinds is handled as an obstacle; one that answers to neither
    // spawns nothing.
    if (cellData.IsObstacleObject()) {
        const auto obstacle = cellData.Obstacle.Get();
        // The order matters: each test relies on the one before it, from the asset to its prefab
        // to the name.
        if (!obstacle || !obstacle->ObstaclePrefab || obstacle->ObstaclePrefab->empty() ||
            !fits(obstacle->ObstacleSize))
            return;
        GridObject* block =
            Place(*obstacle->ObstaclePrefab, anchor, obstacle->ObstacleSize, obstaclesHolder.Get());
        if (!block)
            return;
        block->SetInteractable(cellData.Interactable);
        // No block is stored here, since this map only marks cells. The footprint is the entry's
        // size, even when the template's block reported a different one in Place.
        obstacles.AddObjectAt(anchor, obstacle->ObstacleSize, obstacle->Id, nullptr);
    } else if (cellData.IsSeatObject()) {
        const auto asset = cellData.GridObject.Get();
        if (!asset || !asset->ObjectPrefab() || asset->ObjectPrefab()->empty() || !fits(asset->ObjectSize()))
            return;
        GridObject* block = Place(*asset->ObjectPrefab(), anchor, asset->ObjectSize(), seatsHolder.Get());
        if (!block)
            return;
        block->SetInteractable(cellData.Interactable);
    }
}

GridObject* GridSpawnHandler::Place(const std::string& templateName, glm::ivec3 anchor,
                                    glm::ivec2 checkedSize, Engine::GameObject* holder) {
    const glm::vec3 position = grid ? grid->CellToWorld(GridManager::ToLayoutCell(anchor)) : glm::vec3(0.0f);
    if (!grid)
        Engine::Log::Error("GridSpawnHandler has no grid layout; spawning at the origin", this);

    Engine::GameObject* spawned =
        Engine::Instantiate(templateName, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                            holder ? &holder->GetTransform() : nullptr);
    if (!spawned)
        return nullptr;
    GridObject* block = spawned->GetComponent<GridObject>();
    if (!block) {
        Engine::Log::Error("Template '" + templateName + "' has no GridObject; the entry at " +
                               CellText(anchor) + " is not spawned",
                           this);
        // Destroyed at once, so that the rejected instance is gone before the next entry is
        // handled.
        Engine::DestroyImmediate(spawned);
        return nullptr;
    }
    // If the entry asks for (1, 2) and the block reports (2, 2), the two cells of the second row
    // have not been tested yet. The larger footprint is therefore checked before the block
    // registers.
    const glm::ivec2 registered = block->ObjectSize();
    if (registered != checkedSize) {
        Engine::Log::Warning("Template '" + templateName + "' registers a block of size " +
                                 SizeText(registered) + " where its entry at " + CellText(anchor) +
                                 " asks for " + SizeText(checkedSize),
                             this);
        // The manager is not tested again, because Spawn returns early without one before it calls
        // Place.
        if (!gridManager->GridData().CanPlaceObjectsAt(anchor, registered)) {
            Engine::Log::Error("Already Occupied: the block of template '" + templateName + "' at " +
                                   CellText(anchor) + " does not fit; the entry is not spawned",
                               this);
            Engine::DestroyImmediate(spawned);
            return nullptr;
        }
    }
    // An object is remembered only after its block accepted the anchor, so a refused one never
    // reaches placedObjects.
    if (!block->SetGridPosition(anchor)) {
        Engine::DestroyImmediate(spawned);
        return nullptr;
    }
    placedObjects.emplace_back(spawned);
    return block;
}

void GridSpawnHandler::ResetAll() {
    // A handle may be empty by now if its object was destroyed elsewhere, so each one is checked.
    for (const Engine::Ref<Engine::GameObject>& objectRef : placedObjects)
        if (Engine::GameObject* object = objectRef.Get())
            Engine::DestroyImmediate(object);
    placedObjects.clear();
}
