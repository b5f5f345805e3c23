// The demo path finder: its random grid, the point-to-node mapping and the search.
#include "game/modules/path_finding/scripts/KvPathFindingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/util/Format.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace Korvane::Pathfinding {

// Builds a grid of nodes once at start and then answers path queries on it. FindPath turns both
// world points into nodes with NodeFromWorldPoint, spreads out through GetNeighbours while writing
// costs and parents into the nodes, and has RetracePath follow those parents back. Because the
// search state lives in the shared nodes, a later search overwrites the parents and costs of an
// earlier one. Node objects only display the grid, so searching works without them.
void KvPathFindingManager::Start() {
    InitializeGrid();
}

void KvPathFindingManager::InitializeGrid() {
    // Clearing comes before the size check, so refused sizes leave an empty grid, which the
    // lookups answer with null, and not the previous one.
    grid.clear();
    grid3d.clear();
    // Without this check an empty grid would be indexed by every lookup, and a node size of 0 divides
    // by zero when a point is mapped.
    if (rows < 1 || columns < 1 || !(nodeSize > 0.0f) || !std::isfinite(nodeSize)) {
        Engine::Log::Error(
            Engine::Format("KvPathFindingManager: {0} rows, {1} columns and node size {2} make no "
                           "grid; it needs at least one row and one column and a node size "
                           "above 0, so no grid is built",
                           rows, columns, nodeSize),
            this);
        return;
    }
    grid.assign(static_cast<std::size_t>(rows), std::vector<std::shared_ptr<KvPathNode>>(columns));
    grid3d.assign(static_cast<std::size_t>(rows), std::vector<Engine::Ref<Node3D>>(columns));
    // A missing template still leaves a grid to search; it only cannot be shown.
    const bool canShow = Engine::Templates::Exists(nodePrefab);
    if (!canShow)
        Engine::Log::Error(Engine::Format("KvPathFindingManager: no node template named '{0}'; paths are "
                                          "searched but not shown",
                                          nodePrefab),
                           this);
    // The missing component is a fault of the template, so it is reported once and not for every
    // cell.
    bool reportedNoNode3D = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Columns run along x and rows along z: row 2, column 3 at node size 1.5 stands at
            // (4.5, 0, 3).
            const glm::vec3 at{static_cast<float>(c) * nodeSize, 0.0f, static_cast<float>(r) * nodeSize};
            Engine::GameObject* object =
                canShow ? Engine::Instantiate(nodePrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
            Node3D* shown = object ? object->GetComponent<Node3D>() : nullptr;
            if (object && !shown && !reportedNoNode3D) {
                Engine::Log::Error(Engine::Format("KvPathFindingManager: node template '{0}' has no Node3D; "
                                                  "paths are searched but not shown",
                                                  nodePrefab),
                                   this);
                reportedNoNode3D = true;
            }
            const bool walkable = Engine::Random::Range(0.0f, 1.0f) > BlockedChance;
            auto node = std::make_shared<KvPathNode>(at, walkable, r, c);
            // The node is stored whether or not an object shows it. The grid and the Node3D share
            // ownership, so a shown node outlives a cleared grid.
            grid[r][c] = node;
            grid3d[r][c] = shown;
            if (shown)
                shown->SetNode(std::move(node));
        }
    }
}

KvPathNode* KvPathFindingManager::NodeFromWorldPoint(glm::vec3 worldPosition) const {
    // NaN must be refused here, because clamping would let it through to the rounding.
    if (grid.empty() || rows < 1 || columns < 1 || !(nodeSize > 0.0f) || std::isnan(worldPosition.x) ||
        std::isnan(worldPosition.z))
        return nullptr;
    // Clamping brings points outside the grid to its edge: with 5 columns of size 1, x = -2 gives
    // column 0 and x = 9 gives column 4.
    const float percentX = std::clamp(worldPosition.x / (nodeSize * static_cast<float>(columns)), 0.0f, 1.0f);
    const float percentZ = std::clamp(worldPosition.z / (nodeSize * static_cast<float>(rows)), 0.0f, 1.0f);
    const int column = Engine::Numbers::RoundToInt(percentX * static_cast<float>(columns - 1));
    const int row = Engine::Numbers::RoundToInt(percentZ * static_cast<float>(rows - 1));
    // The sizes may have been changed since the grid was built.
    if (row < 0 || column < 0 || row >= GridRows() || column >= GridColumns())
        return nullptr;
    return grid[row][column].get();
}

std::optional<std::vector<KvPathNode*>> KvPathFindingManager::FindPath(glm::vec3 startPosition,
                                                                       glm::vec3 targetPosition) {
    KvPathNode* startNode = NodeFromWorldPoint(startPosition);
    KvPathNode* targetNode = NodeFromWorldPoint(targetPosition);
    if (!startNode || !targetNode)
        return std::nullopt;

    // A cost left on the start node by an earlier search raises all costs of this search by the
    // same amount, so the order in which nodes are taken does not change.
    std::vector<KvPathNode*> open{startNode};
    std::unordered_set<const KvPathNode*> closed;
    while (!open.empty()) {
        // The lowest F, then the lowest h; the earliest entry keeps a full tie.
        auto currentAt = open.begin();
        for (auto it = std::next(open.begin()); it != open.end(); ++it)
            if ((*it)->FCost() < (*currentAt)->FCost() ||
                ((*it)->FCost() == (*currentAt)->FCost() && (*it)->hCost < (*currentAt)->hCost))
                currentAt = it;
        KvPathNode* current = *currentAt;
        open.erase(currentAt);
        closed.insert(current);
        // The target is tested when it is taken from the open list, not when it is first seen, so
        // its parent chain is final. A start equal to the target ends here at once with an empty
        // path.
        if (current == targetNode)
            return RetracePath(*startNode, *targetNode);

        for (KvPathNode* neighbour : GetNeighbours(*current)) {
            // Blocked nodes never enter the open list, so a blocked target is reached only when it
            // is also the start.
            if (!neighbour->isWalkable || closed.contains(neighbour))
                continue;
            const int costThroughCurrent = current->gCost + GetDistance(*current, *neighbour);
            const bool isOpen = std::find(open.begin(), open.end(), neighbour) != open.end();
            // An equal cost keeps the parent found first; only a strictly cheaper way replaces it.
            if (isOpen && costThroughCurrent >= neighbour->gCost)
                continue;
            // A node not yet open gets its costs and parent written here before the search reads
            // them, so values from an earlier search do no harm.
            neighbour->gCost = costThroughCurrent;
            neighbour->hCost = GetDistance(*neighbour, *targetNode);
            neighbour->parent = current;
            if (!isOpen)
                open.push_back(neighbour);
        }
    }
    return std::nullopt;
}

std::vector<KvPathNode*> KvPathFindingManager::RetracePath(const KvPathNode& startNode, KvPathNode& endNode) {
    std::vector<KvPathNode*> path;
    // The walk stops at the start before reading its parent, which may be left from an earlier
    // search. The null test ends it if the start is not in the chain.
    for (KvPathNode* node = &endNode; node && node != &startNode; node = node->parent)
        path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<KvPathNode*> KvPathFindingManager::GetNeighbours(const KvPathNode& node) const {
    std::vector<KvPathNode*> neighbours;
    // The order matters: full ties in FindPath go to the earliest open entry, so changing it can
    // change which of several equally short paths is returned.
    AddNeighbour(node.row + 1, node.column, neighbours);
    AddNeighbour(node.row - 1, node.column, neighbours);
    AddNeighbour(node.row, node.column + 1, neighbours);
    AddNeighbour(node.row, node.column - 1, neighbours);
    return neighbours;
}

void KvPathFindingManager::AddNeighbour(int row, int column, std::vector<KvPathNode*>& neighbours) const {
    // The bounds come from the built grid, not from rows and columns, which can be edited
    // afterwards.
    if (row >= 0 && column >= 0 && row < GridRows() && column < GridColumns())
        neighbours.push_back(grid[row][column].get());
}

Node3D* KvPathFindingManager::GetNode3D(const KvPathNode& node) const {
    // Matching goes by row and column, not by address, so a copied node finds its object too. A
    // Node3D without a node reports -1 and never matches a grid cell.
    for (const auto& row : grid3d)
        for (const Engine::Ref<Node3D>& shown : row)
            if (Node3D* n = shown.Get(); n && n->Row() == node.row && n->Column() == node.column)
                return n;
    return nullptr;
}

int KvPathFindingManager::GetDistance(const KvPathNode& a, const KvPathNode& b) {
    // Steps go four ways and cost 1, so (0, 0) to (2, 3) gives 5. Blocked nodes can only lengthen
    // a route, so the estimate is never too high.
    return std::abs(a.row - b.row) + std::abs(a.column - b.column);
}

} // namespace Korvane::Pathfinding
