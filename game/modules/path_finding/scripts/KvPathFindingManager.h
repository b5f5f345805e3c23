// KvPathFindingManager: the demo path finder. When it starts it lays out rows x columns node objects on
// the floor plane, nodeSize apart from the origin, and blocks about one node in five at random. World
// points map to the nearest node; FindPath runs A* between the nodes of two world points with
// Manhattan distances, offering neighbours up a row, down a row, right, then left.
//
// This is a small stand-alone copy of the search, kept apart from the passengers' path finder so the
// demo can be changed freely. Like that one it keeps a plain open list; unlike it, it never resets the
// nodes between searches and never tests the start node, so a search may start on a blocked node.
#pragma once

#include "game/modules/path_finding/scripts/KvPathNode.h"
#include "game/modules/path_finding/scripts/Node3D.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Pathfinding {

class KvPathFindingManager : public Engine::Behaviour {
public:
    // A node is blocked when its draw from [0, 1] is at or below this.
    static constexpr float BlockedChance = 0.2f;

    // Editor-set.
    int rows = 5;
    int columns = 5;
    float nodeSize = 1.0f;
    // The template each node object is made from; it carries a Node3D.
    std::string nodePrefab;

    // [row][column]; empty until the grid is built, and when the sizes above are refused.
    std::vector<std::vector<std::shared_ptr<KvPathNode>>> grid;
    std::vector<std::vector<Engine::Ref<Node3D>>> grid3d;

    void InitializeGrid();
    // The nearest node, halves going to the even neighbour; null while there is no grid or for a point
    // that is not a number.
    [[nodiscard]] KvPathNode* NodeFromWorldPoint(glm::vec3 worldPosition) const;
    // The nodes from the one after the start to the target; none when the target cannot be reached or
    // either point has no node. A search from a node to itself gives an empty path.
    [[nodiscard]] std::optional<std::vector<KvPathNode*>> FindPath(glm::vec3 startPosition,
                                                                   glm::vec3 targetPosition);
    // Follows the parents back from endNode to startNode, leaving the start out, start side first.
    [[nodiscard]] static std::vector<KvPathNode*> RetracePath(const KvPathNode& startNode,
                                                              KvPathNode& endNode);
    [[nodiscard]] std::vector<KvPathNode*> GetNeighbours(const KvPathNode& node) const;
    void AddNeighbour(int row, int column, std::vector<KvPathNode*>& neighbours) const;
    // The node object showing the node at the same place, or null.
    [[nodiscard]] Node3D* GetNode3D(const KvPathNode& node) const;

protected:
    void Start() override;

private:
    [[nodiscard]] static int GetDistance(const KvPathNode& a, const KvPathNode& b);
    [[nodiscard]] int GridRows() const { return static_cast<int>(grid.size()); }
    [[nodiscard]] int GridColumns() const { return grid.empty() ? 0 : static_cast<int>(grid.front().size()); }
};

} // namespace Korvane::Pathfinding
