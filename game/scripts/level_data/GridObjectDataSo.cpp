// A seat-block asset is usable only with a known colour and seat type and a real footprint.
#include "game/scripts/level_data/GridObjectDataSo.h"

#include "game/scripts/level_data/AssetChecks.h"

using namespace AssetChecks;

std::optional<Engine::AssetIssue> GridObjectDataSo::Validate(const GridObjectDataSo& asset) {
    if (!Known(asset.gridObjectData.color))
        return Engine::AssetIssue{"gridObjectData.color", Unknown("colour", asset.gridObjectData.color)};
    if (!PositiveSize(asset.gridObjectData.Size))
        return Engine::AssetIssue{"gridObjectData.Size", BadSize(asset.gridObjectData.Size)};
    if (!Known(asset._seatType))
        return Engine::AssetIssue{"SeatType", Unknown("seat type", asset._seatType)};
    return std::nullopt;
}
