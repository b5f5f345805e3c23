// KvPathFinderBase<TNode>: the A* loop and path reconstruction over a grid of nodes the finder owns.
// Subclasses give the neighbours and the distance. The open list is a plain ordered list, scanned for
// the lowest F (then the lowest h, then the earliest), because cabin grids are tiny and the tie-breaks
// decide which of several equal paths a passenger walks.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/scripts/path_finding/KvPathNode.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

// A [column, row] array of nodes; replaced as a whole by the finder. Sizes and indices are worked out
// in std::size_t, where the product of two ints cannot overflow; a negative size counts as 0.
template <class TNode> class KvNodeGrid {
public:
    KvNodeGrid() = default;
    KvNodeGrid(int columns, int rows)
        : _columns(std::max(columns, 0)), _rows(std::max(rows, 0)),
          _nodes(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows)) {}

    [[nodiscard]] int Columns() const { return _columns; }
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < _columns && row < _rows;
    }
    TNode& At(int column, int row) { return _nodes[Index(column, row)]; }
    const TNode& At(int column, int row) const { return _nodes[Index(column, row)]; }

private:
    [[nodiscard]] std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
               static_cast<std::size_t>(column);
    }

    int _columns = 0;
    int _rows = 0;
    std::vector<TNode> _nodes;
};

template <class TNode> class KvPathFinderBase : public Engine::Behaviour {
    static_assert(std::is_base_of_v<KvPathNode, TNode>);

public:
    using Path = std::vector<TNode*>;

    KvNodeGrid<TNode> Grid;

    // None when no path exists; an empty path when start is the target and the start is left out.
    virtual std::optional<Path> FindPath(TNode& startNode, TNode& targetNode, bool includeStartNode) {
        std::vector<TNode*> open;
        std::unordered_set<const TNode*> closed;
        if (includeStartNode && !startNode.isWalkable)
            return std::nullopt;
        open.push_back(&startNode);
        while (!open.empty()) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < open.size(); ++i) {
                const TNode* c = open[i];
                const TNode* b = open[best];
                if (c->FCost() < b->FCost() || (c->FCost() == b->FCost() && c->hCost < b->hCost))
                    best = i;
            }
            TNode* current = open[best];
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
            closed.insert(current);
            if (current == &targetNode)
                return RetracePath(startNode, targetNode, includeStartNode);
            for (TNode* neighbour : GetNeighbours(*current)) {
                if (!neighbour->isWalkable || closed.count(neighbour))
                    continue;
                const int newCost = current->gCost + GetDistance(*current, *neighbour);
                const bool inOpen = std::find(open.begin(), open.end(), neighbour) != open.end();
                if (newCost >= neighbour->gCost && inOpen)
                    continue;
                neighbour->gCost = newCost;
                neighbour->hCost = GetDistance(*neighbour, targetNode);
                neighbour->parent = current;
                if (!inOpen)
                    open.push_back(neighbour);
            }
        }
        return std::nullopt;
    }

    Path RetracePath(TNode& startingNode, TNode& endingNode, bool includeStartNode) {
        const KvPathNode* stop = includeStartNode ? nullptr : &startingNode;
        Path path;
        for (KvPathNode* node = &endingNode; node != stop; node = node->parent)
            path.push_back(static_cast<TNode*>(node));
        std::reverse(path.begin(), path.end());
        return path;
    }

    virtual std::vector<TNode*> GetNeighbours(const TNode& node) = 0;
    virtual void AddNeighbour(int row, int column, std::vector<TNode*>& neighbours) = 0;
    virtual int GetDistance(const TNode& a, const TNode& b) = 0;
};
