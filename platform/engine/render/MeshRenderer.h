// MeshRenderer: draws one mesh (a primitive or a composite) with its materials.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Engine::Mesh> mesh,
                          std::shared_ptr<Engine::Material> material = nullptr);

    [[nodiscard]] const std::shared_ptr<const Engine::Mesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Engine::Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Engine::Mesh> _mesh;
};

} // namespace Engine
