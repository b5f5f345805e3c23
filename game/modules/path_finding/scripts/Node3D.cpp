// Painting a demo path node.
#include "game/modules/path_finding/scripts/Node3D.h"

#include "engine/core/Log.h"

namespace Korvane::Pathfinding {

// Swaps the renderer's shared material for the path material, and logs an error and changes
// nothing when there is no renderer.
void Node3D::SetMaterial() {
    Engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) {
        Engine::Log::Error("Node3D: no mesh renderer to paint the path on", this);
        return;
    }
    renderer->SetSharedMaterial(pathMaterial);
}

} // namespace Korvane::Pathfinding
