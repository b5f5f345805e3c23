// How log lines write cells and footprints: "(1, 0, 2)" and "(1, 2)".
#pragma once

#include <glm/glm.hpp>

#include <string>

[[nodiscard]] inline std::string CellText(glm::ivec3 cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ")";
}

[[nodiscard]] inline std::string SizeText(glm::ivec2 size) {
    return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")";
}
