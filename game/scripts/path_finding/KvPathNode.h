// KvPathNode: one node of an A* search: walkability, costs from the start (g) and to the target (h),
// and the predecessor on the best route found so far.
#pragma once

#include <cstdint>

template <class TNode> class KvPathFinderBase;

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

private:
    template <class TNode> friend class KvPathFinderBase;

    // The finder's bookkeeping: the numbers of the searches that last put this node in the open list
    // and took it out (0: none yet), which tell open and closed nodes apart without any set.
    std::uint64_t openedIn = 0;
    std::uint64_t closedIn = 0;
};
