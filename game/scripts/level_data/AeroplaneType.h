// AeroplaneType: which cabin model a level shows.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The two cabin models, with a compile-time table pairing each value with its name; a new model
// needs both.
enum class AeroplaneType { NormalPlane = 0, PartyPlane = 1 };

constexpr auto EnumEntries(AeroplaneType) {
    using P = std::pair<AeroplaneType, std::string_view>;
    return std::array{P{AeroplaneType::NormalPlane, "NormalPlane"},
                      P{AeroplaneType::PartyPlane, "PartyPlane"}};
}
