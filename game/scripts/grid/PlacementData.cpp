// A placement holds its block through a checked handle, which needs the block's full type.
#include "game/scripts/grid/PlacementData.h"

#include "game/scripts/seats/GridObject.h"

PlacementData::PlacementData(std::vector<glm::ivec3> cells, int id, GridObject* block)
    : occupiedPositions(std::move(cells)), gridObject(block), _id(id) {}
