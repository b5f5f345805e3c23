// PlacementData: one placed block or obstacle; every cell it covers maps to this same record.
#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

class GridObject;

struct PlacementData {
    PlacementData(std::vector<glm::ivec3> cells, int id, GridObject* block);

    // Covered cells in covered-cell order: row by row, columns left to right within a row.
    std::vector<glm::ivec3> occupiedPositions;
    // The owning block; none for entries of the obstacle map, and none once the block is destroyed.
    Engine::Ref<GridObject> gridObject;

    [[nodiscard]] int Id() const { return _id; }
    void SetId(int id) { _id = id; }

private:
    int _id = 0;
};
