// LevelInfo: everything one level record holds: its number, plane, clock, queue and cabin.
#pragma once

#include "game/scripts/level_data/AeroplaneType.h"
#include "game/scripts/level_data/GridPassengerDataSo.h"
#include "game/scripts/level_data/LevelGridData.h"

#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <tuple>
#include <vector>

// Plain data for one level, with Fields tying each JSON key to its member. The initial values
// describe a 60-second level with an empty queue and an empty 3 x 6 cabin.
struct LevelInfo {
    int Id = 0;
    ::AeroplaneType AeroplaneType = ::AeroplaneType::NormalPlane;
    int levelTimeInSeconds = 60;
    // Front passenger first.
    std::vector<Engine::AssetRef<GridPassengerDataSo>> Passengers;
    LevelGridData GridData;

    // The strings are the keys used in level files, so changing one stops existing records from
    // matching.
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &LevelInfo::Id},
                   Engine::JsonField{"AeroplaneType", &LevelInfo::AeroplaneType},
                   Engine::JsonField{"levelTimeInSeconds", &LevelInfo::levelTimeInSeconds},
                   Engine::JsonField{"Passengers", &LevelInfo::Passengers},
                   Engine::JsonField{"GridData", &LevelInfo::GridData}};
};
