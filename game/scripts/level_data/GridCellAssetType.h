// GridCellAssetType: what a level's cell entry places, a seat block or an obstacle.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class GridCellAssetType { Seat = 0, Obstacle = 1 };

constexpr auto EnumEntries(GridCellAssetType) {
    using P = std::pair<GridCellAssetType, std::string_view>;
    return std::array{P{GridCellAssetType::Seat, "Seat"}, P{GridCellAssetType::Obstacle, "Obstacle"}};
}
