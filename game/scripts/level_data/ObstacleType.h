// ObstacleType: what an obstacle looks like; no rule depends on it.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class ObstacleType { DiscoBall = 0, Speaker = 1 };

constexpr auto EnumEntries(ObstacleType) {
    using P = std::pair<ObstacleType, std::string_view>;
    return std::array{P{ObstacleType::DiscoBall, "DiscoBall"}, P{ObstacleType::Speaker, "Speaker"}};
}
