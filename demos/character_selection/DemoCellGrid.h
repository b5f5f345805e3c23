// DemoCellGrid: lays its object's children out in rows of a fixed number of cells, the way a grid
// layout of the interface would, so the addon tab's cells line up however many it builds.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

class DemoCellGrid : public Engine::Behaviour {
public:
    int columns = 4;
    // Centre to centre, in reference units.
    glm::vec2 step{230.0f, 230.0f};

protected:
    void LateUpdate() override;
};
