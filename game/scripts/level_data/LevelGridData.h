// LevelGridData: a level's cabin size and its entries, spawned in array order.
#pragma once

#include "game/scripts/level_data/GridCellData.h"

#include "engine/data/JsonField.h"

#include <tuple>
#include <vector>

struct LevelGridData {
    int Columns = 3;
    int Rows = 6;
    std::vector<GridCellData> CellsData;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"Columns", &LevelGridData::Columns},
                                              Engine::JsonField{"Rows", &LevelGridData::Rows},
                                              Engine::JsonField{"CellsData", &LevelGridData::CellsData}};
};
