// SkinnedMeshRenderer: a mesh renderer whose blend-shape weights code can set (the aeroplane body and lid
// stretch with the grid this way). Weights are kept per shape index of the shared mesh.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh,
                                 std::shared_ptr<Engine::Material> material = nullptr);

    [[nodiscard]] const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    // Keeps the weights of the shapes the new mesh still has; new shapes start at 0.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    [[nodiscard]] int BlendShapeCount() const { return static_cast<int>(_weights.size()); }
    // An index outside the mesh's shapes logs an error; the getter then gives 0 and the setter does nothing.
    [[nodiscard]] float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    [[nodiscard]] const std::vector<float>& BlendShapeWeights() const { return _weights; }

    // The mesh's parts as the current weights leave them.
    [[nodiscard]] std::vector<MeshPart> CurrentParts() const;

private:
    [[nodiscard]] bool CheckIndex(int index) const;

    std::shared_ptr<const Mesh> _mesh;
    std::vector<float> _weights;
};

} // namespace Engine
