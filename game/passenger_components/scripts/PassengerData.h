// PassengerData: the queue prototype's line of passenger records (Prototypes/*.json), front first.
// The records are the shared passenger assets the levels use.
#pragma once

#include "game/scripts/level_data/GridPassengerDataSo.h"

#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <tuple>
#include <vector>

namespace PassengerComponents {

class PassengerData {
public:
    std::vector<Engine::AssetRef<GridPassengerDataSo>> passenger;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"passenger", &PassengerData::passenger}};
};

} // namespace PassengerComponents
