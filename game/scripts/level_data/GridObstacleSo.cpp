// An obstacle asset is usable only with a known kind and a real footprint.
#include "game/scripts/level_data/GridObstacleSo.h"

#include "game/scripts/level_data/AssetChecks.h"

using namespace AssetChecks;

std::optional<Engine::AssetIssue> GridObstacleSo::Validate(const GridObstacleSo& asset) {
    if (!Known(asset.ObstacleType))
        return Engine::AssetIssue{"ObstacleType", Unknown("obstacle type", asset.ObstacleType)};
    if (!PositiveSize(asset.ObstacleSize))
        return Engine::AssetIssue{"ObstacleSize", BadSize(asset.ObstacleSize)};
    return std::nullopt;
}
