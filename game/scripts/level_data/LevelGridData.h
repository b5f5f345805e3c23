// LevelGridData: a level's cabin size and its entries, spawned in array order.
#pragma once

#include "game/scripts/level_data/GridCellData.h"

#include "engine/data/JsonField.h"

#include <tuple>
#include <vector>

struct LevelGridData {
    // The largest cabin the gameplay scene is laid out for. The camera and the aeroplane fit up to one
    // column more, which the expand booster adds during play; a record beyond these is refused at load.
    static constexpr int MaxColumns = 6;
    static constexpr int MaxRows = 10;

    int Columns = 3;
    int Rows = 6;
    std::vector<GridCellData> CellsData;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"Columns", &LevelGridData::Columns},
                                              Engine::JsonField{"Rows", &LevelGridData::Rows},
                                              Engine::JsonField{"CellsData", &LevelGridData::CellsData}};
};
