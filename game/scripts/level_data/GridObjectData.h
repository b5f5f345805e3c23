// GridObjectData: what a seat-block asset says about its blocks: id, colour, name, footprint, template.
#pragma once

#include "game/scripts/level_data/Colors.h"
#include "game/scripts/level_data/GridVectorJson.h"

#include "engine/data/JsonField.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <tuple>

struct GridObjectData {
    int Id = 0;
    Colors color = Colors::NoColor;
    std::optional<std::string> Name;
    // x = rows covered, y = columns covered; a side-by-side double seat is (1, 2).
    glm::ivec2 Size{1, 1};
    // The template's registered name; it carries the block component and its seats.
    std::optional<std::string> ObjectPrefab;

    static constexpr auto Fields = std::tuple{
        Engine::JsonField{"Id", &GridObjectData::Id}, Engine::JsonField{"color", &GridObjectData::color},
        Engine::JsonField{"Name", &GridObjectData::Name}, Engine::JsonField{"Size", &GridObjectData::Size},
        Engine::JsonField{"ObjectPrefab", &GridObjectData::ObjectPrefab}};
};
