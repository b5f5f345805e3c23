// Spinner: turns its object at a steady rate in scaled time, so a change of the time scale shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

class Spinner : public Engine::Behaviour {
public:
    // Degrees per second of scaled time, about each axis.
    glm::vec3 degreesPerSecond{0.0f, 90.0f, 0.0f};

protected:
    void Update() override { GetTransform().Rotate(degreesPerSecond * Engine::Time::DeltaTime()); }
};
