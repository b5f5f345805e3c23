// Wording and tests shared by the load-time checks of the level, seat-block, obstacle and passenger
// assets, so every skip and report line reads alike.
#pragma once

#include "game/scripts/grid/GridCellText.h"

#include "engine/util/EnumNames.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace AssetChecks {

template <class E> [[nodiscard]] bool Known(E value) {
    return Engine::EnumNameView(value).has_value();
}

template <class E> [[nodiscard]] std::string Unknown(std::string_view what, E value) {
    return "unknown " + std::string(what) + " " + std::to_string(Engine::EnumNumber(value));
}

[[nodiscard]] inline bool PositiveSize(glm::ivec2 size) {
    return size.x > 0 && size.y > 0;
}

[[nodiscard]] inline std::string BadSize(glm::ivec2 size) {
    return "size " + SizeText(size) + " must be at least 1 in both components";
}

} // namespace AssetChecks
