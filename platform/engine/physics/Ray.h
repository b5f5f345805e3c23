// Ray: an origin and a unit direction. A zero direction stays zero, and queries along it hit nothing.
#pragma once

#include "engine/util/Numbers.h"

#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    Ray() = default;
    Ray(glm::vec3 origin_, glm::vec3 direction_)
        : origin(origin_), direction(Numbers::SafeNormalize(direction_)) {}

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

} // namespace Engine
