// Small builders shared by the cabin tests: block assets, blocks with seats, a grid manager on a layout
// at the origin (one world unit per cell), and a scratch asset folder.
#pragma once

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_data/GridObjectDataSo.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/world/GridLayout.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CabinTest {

inline std::shared_ptr<GridObjectDataSo> BlockAsset(int id, Colors color, glm::ivec2 size,
                                                    std::string prefab = {}) {
    auto asset = std::make_shared<GridObjectDataSo>();
    asset->gridObjectData.Id = id;
    asset->gridObjectData.color = color;
    asset->gridObjectData.Size = size;
    if (!prefab.empty())
        asset->gridObjectData.ObjectPrefab = std::move(prefab);
    asset->SetSeatType(size.y > 1 ? SeatTypes::DoubleSeat : SeatTypes::SingleSeat);
    return asset;
}

// Fills a template root (or any object) as a block with one seat per column of its first row.
inline GridObject* BuildBlock(Engine::GameObject& root, std::shared_ptr<GridObjectDataSo> asset) {
    auto* block = root.AddComponent<GridObject>();
    const glm::ivec2 size = asset->ObjectSize();
    block->gridObjectData = std::move(asset);
    for (int column = 0; column < size.y; ++column) {
        Engine::GameObject* seatObject = Engine::GameObject::Create("Seat", true, &root.GetTransform());
        auto* seat = seatObject->AddComponent<SeatTrigger>();
        seat->positionOffset = {column, 0, 0};
        block->seats.emplace_back(seat);
    }
    return block;
}

inline GridObject* MakeBlock(std::shared_ptr<GridObjectDataSo> asset) {
    return BuildBlock(*Engine::GameObject::Create("Block"), std::move(asset));
}

inline void RegisterBlockTemplate(const std::string& name, std::shared_ptr<GridObjectDataSo> asset) {
    Engine::Templates::Register(name, [asset](Engine::GameObject& root) { BuildBlock(root, asset); });
}

struct Cabin {
    GridManager* manager = nullptr;
    Engine::GridLayout* layout = nullptr;
};

inline Cabin MakeCabin(int rows, int columns) {
    Engine::GameObject* object = Engine::GameObject::Create("Grid");
    Cabin cabin;
    cabin.layout = object->AddComponent<Engine::GridLayout>();
    cabin.manager = object->AddComponent<GridManager>();
    cabin.manager->grid = cabin.layout;
    cabin.manager->SetRows(rows);
    cabin.manager->SetColumns(columns);
    return cabin;
}

// Scratch folders for asset files come from the engine's test helpers.
using ScratchFolder = EngineTest::ScratchFolder;

} // namespace CabinTest
