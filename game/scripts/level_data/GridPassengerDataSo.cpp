// A passenger asset is usable only with a known colour.
#include "game/scripts/level_data/GridPassengerDataSo.h"

#include "game/scripts/level_data/AssetChecks.h"

using namespace AssetChecks;

std::optional<Engine::AssetIssue> GridPassengerDataSo::Validate(const GridPassengerDataSo& asset) {
    if (!Known(asset.passengerInfo.color))
        return Engine::AssetIssue{"passengerInfo.color", Unknown("colour", asset.passengerInfo.color)};
    return std::nullopt;
}
