// GridObstacleSo: an obstacle asset (Obstacles/*.json): id, kind, footprint and template.
#pragma once

#include "game/scripts/level_data/GridVectorJson.h"
#include "game/scripts/level_data/ObstacleType.h"

#include "engine/data/AssetIssue.h"
#include "engine/data/JsonField.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <tuple>

struct GridObstacleSo {
    int Id = 0;
    ::ObstacleType ObstacleType = ::ObstacleType::DiscoBall;
    // Rows and columns covered, as a seat block's Size.
    glm::ivec2 ObstacleSize{1, 1};
    std::optional<std::string> ObstaclePrefab;

    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const GridObstacleSo& asset);

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &GridObstacleSo::Id},
                   Engine::JsonField{"ObstacleType", &GridObstacleSo::ObstacleType},
                   Engine::JsonField{"ObstacleSize", &GridObstacleSo::ObstacleSize},
                   Engine::JsonField{"ObstaclePrefab", &GridObstacleSo::ObstaclePrefab}};
};
