// BallRoller: rolls the demo's ball into the tutorial's trigger volume and back, in scaled time; a
// press while it rolls is ignored.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

class BallRoller : public Engine::Behaviour {
public:
    glm::vec3 home{0.0f};
    glm::vec3 target{0.0f};
    float duration = 0.8f;

    void Roll();
    [[nodiscard]] bool Rolling() const { return _roll.IsActive(); }

private:
    Engine::Sequence _roll;
};
