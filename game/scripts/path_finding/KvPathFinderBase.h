// KvPathFinderBase<TNode>: the A* loop and path reconstruction over a grid of nodes the finder owns.
// Subclasses give the neighbours and the distance. The open list is a plain ordered list, scanned for
// the lowest F (then the lowest h, then the earliest), because cabin grids are tiny and the tie-breaks
// decide which of several equal paths a passenger walks.
//
// A search allocates nothing once the finder's lists have grown: the open list, the neighbour list and
// the path are kept by the finder, and each node carries the number of the search that last opened and
// closed it, which stands in for a set of closed nodes and for scanning the open list for membership.
// Costs and parents are left on the nodes as before: a node reached for the first time in a search is
// always overwritten.
// The lists a search returns are views of the finder's own, valid until its next search.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/scripts/path_finding/KvPathNode.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// A [column, row] array of nodes, reset as a whole by the finder. Sizes and indices are worked out in
// std::size_t, where the product of two ints cannot overflow; a negative size counts as 0.
template <class TNode> class KvNodeGrid {
public:
    KvNodeGrid() = default;
    KvNodeGrid(int columns, int rows) { Reset(columns, rows); }

    // columns x rows default nodes; the storage is kept when it is large enough.
    void Reset(int columns, int rows) {
        _columns = std::max(columns, 0);
        _rows = std::max(rows, 0);
        _nodes.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), TNode{});
    }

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
    // Nodes of Grid, in order; a view of the finder's list.
    using Path = std::span<TNode* const>;

    KvNodeGrid<TNode> Grid;

    // None when no path exists; an empty path when start is the target and the start is left out.
    virtual std::optional<Path> FindPath(TNode& startNode, TNode& targetNode, bool includeStartNode) {
        return Search(*this, startNode, targetNode, includeStartNode);
    }

    Path RetracePath(TNode& startingNode, TNode& endingNode, bool includeStartNode) {
        const KvPathNode* stop = includeStartNode ? nullptr : &startingNode;
        _path.clear();
        for (KvPathNode* node = &endingNode; node != stop; node = node->parent)
            _path.push_back(static_cast<TNode*>(node));
        std::reverse(_path.begin(), _path.end());
        return _path;
    }

    // The nodes one step away, in a fixed order: a subclass fills NeighbourList() through AddNeighbour
    // and returns it.
    virtual std::span<TNode* const> GetNeighbours(const TNode& node) = 0;
    virtual void AddNeighbour(int row, int column, std::vector<TNode*>& neighbours) = 0;
    virtual int GetDistance(const TNode& a, const TNode& b) = 0;

protected:
    // The search itself, calling the neighbours and the distance of self: a subclass whose operations
    // are final passes itself, so that they are called directly.
    template <class Self>
    std::optional<Path> Search(Self& self, TNode& startNode, TNode& targetNode, bool includeStartNode) {
        const std::uint64_t search = ++s_searches;
        _open.clear();
        if (includeStartNode && !startNode.isWalkable)
            return std::nullopt;
        startNode.openedIn = search;
        _open.push_back(&startNode);
        while (!_open.empty()) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < _open.size(); ++i) {
                const TNode* c = _open[i];
                const TNode* b = _open[best];
                if (c->FCost() < b->FCost() || (c->FCost() == b->FCost() && c->hCost < b->hCost))
                    best = i;
            }
            TNode* current = _open[best];
            _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(best));
            current->closedIn = search;
            if (current == &targetNode)
                return RetracePath(startNode, targetNode, includeStartNode);
            for (TNode* neighbour : self.GetNeighbours(*current)) {
                if (!neighbour->isWalkable || neighbour->closedIn == search)
                    continue;
                const int newCost = current->gCost + self.GetDistance(*current, *neighbour);
                // Opened in this search and not closed: still in the open list.
                const bool inOpen = neighbour->openedIn == search;
                if (newCost >= neighbour->gCost && inOpen)
                    continue;
                neighbour->gCost = newCost;
                neighbour->hCost = self.GetDistance(*neighbour, targetNode);
                neighbour->parent = current;
                if (!inOpen) {
                    neighbour->openedIn = search;
                    _open.push_back(neighbour);
                }
            }
        }
        return std::nullopt;
    }

    // The list GetNeighbours hands back, emptied for the caller.
    std::vector<TNode*>& NeighbourList() {
        _neighbours.clear();
        return _neighbours;
    }

private:
    std::vector<TNode*> _open;
    std::vector<TNode*> _neighbours;
    std::vector<TNode*> _path;
    // Numbers searches across the process, so a node's marks can never be mistaken for those of
    // another search, whichever finder made them.
    static inline std::uint64_t s_searches = 0;
};
