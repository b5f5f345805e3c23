// GridCellNode: an A* node standing on one game cell (column, 0, row), row 0 at the entrance.
#pragma once

#include "game/scripts/path_finding/KvPathNode.h"

#include <glm/glm.hpp>

class GridCellNode : public KvPathNode {
public:
    GridCellNode() = default;
    GridCellNode(glm::ivec3 cell, bool walkable, int g, int h, KvPathNode* parentNode)
        : KvPathNode(walkable, g, h, parentNode), cellPosition(cell) {}

    glm::ivec3 cellPosition{0, 0, 0};
};
