// KvPathNode: one cell of the demo path finder's grid. It keeps its own world position and place (row,
// column) beside the search state, so a found path can be painted without asking the grid again.
#pragma once

#include <glm/glm.hpp>

namespace Korvane::Pathfinding {

class KvPathNode {
public:
    KvPathNode(glm::vec3 position_, bool isWalkable_, int row_, int column_)
        : position(position_), isWalkable(isWalkable_), row(row_), column(column_) {}

    glm::vec3 position{0.0f};
    bool isWalkable = true;
    int row = 0;
    int column = 0;
    int gCost = 0;
    int hCost = 0;
    // A node of the same grid; the grid owns every node.
    KvPathNode* parent = nullptr;

    [[nodiscard]] int FCost() const { return gCost + hCost; }
};

} // namespace Korvane::Pathfinding
