// GridCellData: one entry of a level's cabin, a seat block or an obstacle standing on its anchor cell.
#pragma once

#include "game/scripts/level_data/GridCellAssetType.h"
#include "game/scripts/level_data/GridObjectDataSo.h"
#include "game/scripts/level_data/GridObstacleSo.h"
#include "game/scripts/level_data/GridVectorJson.h"

#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <glm/glm.hpp>

#include <tuple>

struct GridCellData {
    // Anchor game cell (column, y, row): the entry's lowest column and row. y is ignored.
    glm::ivec3 CellPosition{0, 0, 0};
    GridCellAssetType AssetType = GridCellAssetType::Seat;
    Engine::AssetRef<GridObjectDataSo> GridObject;
    // Left out of a file it reads as true, so only locked entries need to say so.
    bool Interactable = true;
    Engine::AssetRef<GridObstacleSo> Obstacle;

    [[nodiscard]] bool IsSeatObject() const { return AssetType == GridCellAssetType::Seat; }
    [[nodiscard]] bool IsObstacleObject() const { return AssetType == GridCellAssetType::Obstacle; }

    static constexpr auto Fields = std::tuple{Engine::JsonField{"CellPosition", &GridCellData::CellPosition},
                                              Engine::JsonField{"AssetType", &GridCellData::AssetType},
                                              Engine::JsonField{"GridObject", &GridCellData::GridObject},
                                              Engine::JsonField{"Interactable", &GridCellData::Interactable},
                                              Engine::JsonField{"Obstacle", &GridCellData::Obstacle}};
};
