// IKvSetHittablePoint: moves the point others aim at.
#pragma once

#include <glm/glm.hpp>

class IKvSetHittablePoint {
public:
    virtual ~IKvSetHittablePoint() = default;
    virtual void SetHittablePoint(glm::vec3 point) = 0;
};
