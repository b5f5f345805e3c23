// TilesBaseEventTypes: the requests a base answers on the bus.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class TilesBaseEventTypes { SpawnBaseObject = 0 };

constexpr auto EnumEntries(TilesBaseEventTypes) {
    return std::array{std::pair{TilesBaseEventTypes::SpawnBaseObject, std::string_view{"SpawnBaseObject"}}};
}
