// AabbTree: the physics world's broadphase, a dynamic bounding-volume tree over the placed colliders'
// world boxes. Each leaf keeps its collider's box grown by a margin on every side, so a collider that
// moves less than that keeps its leaf; one that leaves its grown box is taken out and inserted again.
// Insertion picks the sibling that grows the tree's surface least, and rotations keep the two subtrees
// of every node within one level of each other, so queries stay logarithmic whatever order colliders
// come in.
//
// Queries hand each leaf whose grown box they touch to a visitor, in no particular order: callers that
// need an order (nearest first, creation order) sort what they keep. A visitor must not query the same
// tree or change it.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

class Collider;

class AabbTree {
public:
    static constexpr int None = -1;
    // How far a leaf's box reaches beyond its collider's box on every side, in world units.
    static constexpr float Margin = 0.1f;

    // A new leaf for the item with the box [min, max]; its id until it is removed.
    int Insert(glm::vec3 min, glm::vec3 max, Collider* item);
    void Remove(int leaf);
    // The item's box is now [min, max]: true when that left the leaf's grown box and the leaf was
    // inserted again (the id stays).
    bool Update(int leaf, glm::vec3 min, glm::vec3 max);

    [[nodiscard]] std::size_t LeafCount() const { return _leaves; }
    // Longest path from the root to a leaf (0 for an empty tree or a single leaf).
    [[nodiscard]] int Height() const {
        return _root == None ? 0 : _nodes[static_cast<std::size_t>(_root)].height;
    }

    // visit(item) for every leaf whose grown box touches [min, max].
    template <class Visit> void Overlapping(glm::vec3 min, glm::vec3 max, Visit&& visit) const {
        if (_root == None)
            return;
        _stack.clear();
        _stack.push_back(_root);
        while (!_stack.empty()) {
            const Node& n = _nodes[static_cast<std::size_t>(_stack.back())];
            _stack.pop_back();
            if (n.max.x < min.x || n.min.x > max.x || n.max.y < min.y || n.min.y > max.y || n.max.z < min.z ||
                n.min.z > max.z)
                continue;
            if (n.IsLeaf()) {
                visit(n.item);
            } else {
                _stack.push_back(n.left);
                _stack.push_back(n.right);
            }
        }
    }

    // visit(item) for every leaf whose grown box, grown again by radius, the segment origin + t * dir
    // (t from 0 to reach) meets. visit returns the reach for the rest of the walk, so a search for the
    // nearest hit can stop looking beyond the best it has; a leaf that starts exactly at the reach is
    // still visited.
    template <class Visit>
    void AlongSegment(glm::vec3 origin, glm::vec3 dir, float reach, float radius, Visit&& visit) const {
        if (_root == None)
            return;
        const Segment s(origin, dir);
        _stack.clear();
        _stack.push_back(_root);
        while (!_stack.empty()) {
            const Node& n = _nodes[static_cast<std::size_t>(_stack.back())];
            _stack.pop_back();
            if (!s.Meets(n.min - glm::vec3(radius), n.max + glm::vec3(radius), reach))
                continue;
            if (n.IsLeaf()) {
                reach = visit(n.item);
            } else {
                _stack.push_back(n.left);
                _stack.push_back(n.right);
            }
        }
    }

private:
    struct Node {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        int parent = None; // the next free node while the node is free
        int left = None;
        int right = None;
        int height = 0; // 0 for a leaf
        Collider* item = nullptr;
        [[nodiscard]] bool IsLeaf() const { return left == None; }
    };

    // A ray segment's slab test, with the inverse direction worked out once per query.
    struct Segment {
        Segment(glm::vec3 o, glm::vec3 d) : origin(o) {
            for (int i = 0; i < 3; ++i) {
                parallel[i] = d[i] == 0.0f;
                inverse[i] = parallel[i] ? 0.0f : 1.0f / d[i];
            }
        }
        [[nodiscard]] bool Meets(glm::vec3 min, glm::vec3 max, float reach) const {
            float enter = 0.0f;
            float leave = reach;
            for (int i = 0; i < 3; ++i) {
                if (parallel[i]) {
                    if (origin[i] < min[i] || origin[i] > max[i])
                        return false;
                    continue;
                }
                float a = (min[i] - origin[i]) * inverse[i];
                float b = (max[i] - origin[i]) * inverse[i];
                if (a > b)
                    std::swap(a, b);
                enter = a > enter ? a : enter;
                leave = b < leave ? b : leave;
                if (enter > leave)
                    return false;
            }
            return true;
        }
        glm::vec3 origin;
        glm::vec3 inverse{0.0f};
        bool parallel[3] = {false, false, false};
    };

    int NewNode();
    void FreeNode(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    // Restores the height rule at the node and returns the node now standing in its place.
    int Balance(int node);
    // Refits boxes and heights from the node up to the root, balancing on the way.
    void Refit(int node);
    Node& At(int node) { return _nodes[static_cast<std::size_t>(node)]; }

    std::vector<Node> _nodes;
    int _root = None;
    int _free = None;
    std::size_t _leaves = 0;
    mutable std::vector<int> _stack; // the walk of a query; kept to spare an allocation per query
};

} // namespace Engine
