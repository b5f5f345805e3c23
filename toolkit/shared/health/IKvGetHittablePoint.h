// IKvGetHittablePoint: the world point others aim at.
#pragma once

#include <glm/glm.hpp>

class IKvGetHittablePoint {
public:
    virtual ~IKvGetHittablePoint() = default;
    [[nodiscard]] virtual glm::vec3 GetHittablePoint() = 0;
};
