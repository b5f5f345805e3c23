// KvPathNode: one node of an A* search: walkability, costs from the start (g) and to the target (h),
// and the predecessor on the best route found so far.
#pragma once

class KvPathNode {
public:
    KvPathNode() = default;
    KvPathNode(bool walkable, int g, int h, KvPathNode* parentNode)
        : isWalkable(walkable), gCost(g), hCost(h), parent(parentNode) {}
    virtual ~KvPathNode() = default;

    bool isWalkable = true;
    int gCost = 0;
    int hCost = 0;
    KvPathNode* parent = nullptr; // a node of the same grid

    [[nodiscard]] int FCost() const { return gCost + hCost; }
};
