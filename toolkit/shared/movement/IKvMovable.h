// IKvMovable: something that can be sent toward a world point.
#pragma once

#include <glm/glm.hpp>

class IKvMovable {
public:
    virtual ~IKvMovable() = default;
    virtual void Move(glm::vec3 pos) = 0;
};
