// SceneRenderer: draws the render model under the main camera. It only reads the model: mesh renderers
// and skinned renderers (their parts as the blend-shape weights leave them) lit by one directional
// light and an ambient term, with each slot's resolved colour, texture and "_BaseMap_ST" tiling;
// emission where the material's _EMISSION keyword is on; an outline behind every renderer under an
// enabled Outline (each part drawn again, grown by the outline width, showing only its back faces);
// then the particles as camera-facing squares. Parts whose colour is not opaque are blended after the
// rest, farthest first. The camera's culling mask is applied to objects' layers.
#pragma once

#include "desktop/GlProgram.h"
#include "desktop/GpuMesh.h"
#include "desktop/TextureCache.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
}

namespace Desktop {

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target (to the main camera's background) and draws the scene into a viewport of this size.
    void Draw(glm::ivec2 size);

    // How the last frame went, for the benchmark line.
    [[nodiscard]] int LastDrawCalls() const { return _drawCalls; }

    static constexpr glm::vec3 kLightDirection{-0.35f, -0.85f, 0.4f};

private:
    struct Item {
        const GpuMesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        glm::vec4 color{1.0f};
        glm::vec4 st{1, 1, 0, 0};
        glm::vec3 emission{0.0f};
        GLuint texture = 0;
        float depth = 0.0f;
        bool flat = false;
    };

    void DrawItem(const Item& item);
    void DrawParticles(const Engine::Camera& camera, const glm::mat4& viewProj);

    TextureCache& _textures;
    std::unique_ptr<GlProgram> _lit;
    std::unique_ptr<GlProgram> _particle;
    std::array<std::unique_ptr<GpuMesh>, 6> _meshes;
    GLuint _particleVao = 0, _cornerVbo = 0, _instanceVbo = 0;
    std::vector<float> _instanceData;
    std::vector<Item> _opaque, _blended, _outlines;
    std::vector<Engine::MeshPart> _skinnedParts; // a skinned renderer's parts at its weights
    int _drawCalls = 0;
};

} // namespace Desktop
