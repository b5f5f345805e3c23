// Blend-shape weights with index checks.
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

#include <string>

namespace Engine {

// Holds a mesh and one weight per blend shape. SetSharedMesh sizes the weight list from the mesh,
// and both the index check and CurrentParts depend on that size. Assigning the mesh through it
// here gives a new renderer its zeroed weights at once.
SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh,
                                         std::shared_ptr<Engine::Material> material) {
    SetSharedMesh(std::move(mesh));
    if (material)
        SetSharedMaterial(std::move(material));
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Going from 3 shapes to 2 drops the last weight, and returning to 3 brings it back as 0; a
    // null mesh empties the list.
    _weights.resize(_mesh ? static_cast<std::size_t>(_mesh->BlendShapeCount()) : 0u, 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < BlendShapeCount())
        return true;
    Log::Error("Blend shape index " + std::to_string(index) + " out of range (the mesh has " +
                   std::to_string(BlendShapeCount()) + ")",
               this);
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return CheckIndex(index) ? _weights[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (CheckIndex(index))
        _weights[static_cast<std::size_t>(index)] = weight;
}

// Computes the parts afresh on each call, so weight changes show in the next result.
std::vector<MeshPart> SkinnedMeshRenderer::CurrentParts() const {
    return _mesh ? _mesh->PartsAt(_weights) : std::vector<MeshPart>{};
}

} // namespace Engine
