// Mesh renderer construction.
#include "engine/render/MeshRenderer.h"

namespace Engine {

// Stores the mesh and fills slot 0 only for a non-null material; otherwise the renderer has no
// slots.
MeshRenderer::MeshRenderer(std::shared_ptr<const Engine::Mesh> mesh,
                           std::shared_ptr<Engine::Material> material)
    : _mesh(std::move(mesh)) {
    if (material)
        SetSharedMaterial(std::move(material));
}

} // namespace Engine
