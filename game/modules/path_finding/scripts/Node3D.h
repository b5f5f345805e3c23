// Node3D: the scene object of one demo path node. It only shows the node: a node on a found path takes
// the path material; blocked and free nodes look alike.
#pragma once

#include "game/modules/path_finding/scripts/KvPathNode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Korvane::Pathfinding {

class Node3D : public Engine::Behaviour {
public:
    // Shared with the manager's grid, which made it.
    std::shared_ptr<KvPathNode> node;
    // Editor-set.
    std::shared_ptr<Engine::Material> pathMaterial;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    // -1 while no node is set.
    [[nodiscard]] int Row() const { return node ? node->row : -1; }
    [[nodiscard]] int Column() const { return node ? node->column : -1; }

    void SetNode(std::shared_ptr<KvPathNode> pathNode) { node = std::move(pathNode); }
    // Shows the node as part of a path.
    void SetMaterial();
};

} // namespace Korvane::Pathfinding
