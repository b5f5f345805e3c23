// The 3D pass: draw lists built from the render world each frame, then drawn outline, opaque, blended,
// particles.
#include "desktop/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/world/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace Desktop {

namespace {

// Draw walks the render world once, turning each visible mesh part into an Item that holds
// everything its draw needs, and files it in the outline, opaque or blended list. The passes then
// run over those lists through DrawItem, and DrawParticles finishes with one instanced draw. The
// passes share OpenGL state and depend on their order, since each relies on the depth, blend and
// culling settings left by the one before. The lists are members so that their storage is reused
// from frame to frame. Construction, drawing and destruction all need the OpenGL context to be
// current.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uST;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uST.xy + uST.zw;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// The cut-out test reads the texture's alpha before the tint, so a faint uColor blends instead of
// vanishing. The unlit path returns before emission is added. uLightDirection points from the
// light into the scene, hence the minus sign in the diffuse term.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
out vec4 oColor;
void main() {
    vec4 picture = texture(uTexture, vUv);
    // A picture on a card shows its own outline: what lies outside it is not drawn.
    if (picture.a < 0.5)
        discard;
    vec4 base = picture * uColor;
    if (uUnlit == 1) {
        oColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    oColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse) + uEmission, base.a);
}
)";

// Corners run from -0.5 to 0.5, so the size in iPositionSize.w is the square's full side.
// Attributes 3 and 4 advance once per particle, not per vertex.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 3) in vec4 iPositionSize;
layout(location = 4) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
void main() {
    vec3 p = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vColor = iColor;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// A surface squarely facing the light gets this plus the ambient term, 0.62 + 0.48 = 1.10 in red,
// so a white one reaches full brightness slightly before it faces the light head on.
constexpr glm::vec3 kLightColor{0.62f, 0.60f, 0.56f};
constexpr glm::vec3 kAmbient{0.48f, 0.49f, 0.53f};
// A part of a renderer with no material and no override still shows, in a neutral grey.
constexpr glm::vec4 kNoMaterialColor{0.8f, 0.8f, 0.8f, 1.0f};

glm::vec4 ToVec(Engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The parts a renderer draws now, or none for renderers that are not meshes: a plain mesh's own list,
// or a skinned one's worked out for its weights into the scratch list.
std::span<const Engine::MeshPart> PartsOf(const Engine::Renderer& r, std::vector<Engine::MeshPart>& scratch) {
    if (const auto* s = dynamic_cast<const Engine::SkinnedMeshRenderer*>(&r)) {
        if (!s->SharedMesh())
            return {};
        // The returned span points into scratch, so it holds only until the next skinned renderer
        // refills it.
        s->SharedMesh()->PartsAt(s->BlendShapeWeights(), scratch);
        return scratch;
    }
    if (const auto* m = dynamic_cast<const Engine::MeshRenderer*>(&r))
        return m->Mesh() ? std::span<const Engine::MeshPart>(m->Mesh()->Parts())
                         : std::span<const Engine::MeshPart>{};
    return {};
}

const Engine::Outline* OutlineOf(const Engine::GameObject& go) {
    // Only the one outline that the search returns is tested; if it is disabled the object has
    // none, and no further one is looked for.
    const auto* outline = go.GetComponentInParent<Engine::Outline>();
    return outline && outline->Enabled() ? outline : nullptr;
}

// World units per output pixel at a point in front of the camera.
float WorldPerPixel(const Engine::Camera& camera, const glm::mat4& view, glm::vec3 world, float heightPx) {
    // The view is twice the orthographic size tall: a size of 5 over 1000 pixels gives 0.01 units
    // a pixel.
    if (camera.Orthographic())
        return 2.0f * camera.OrthographicSize() / heightPx;
    // View space has +z in front of the camera. A centre behind the near plane is held at that
    // plane, which keeps the result from turning negative.
    const float depth = std::max((view * glm::vec4(world, 1.0f)).z, camera.NearClipPlane());
    // With a 60 degree field of view, a depth of 10 and 1000 pixels this is 2 * 10 * 0.577 / 1000,
    // about 0.0115 units.
    return 2.0f * depth * std::tan(glm::radians(camera.FieldOfView()) * 0.5f) / heightPx;
}

} // namespace

// Keeps a reference to the texture cache, which must outlive this object.
SceneRenderer::SceneRenderer(TextureCache& textures) : _textures(textures) {
    _lit = std::make_unique<GlProgram>("lit", kLitVertex, kLitFragment);
    _particle = std::make_unique<GlProgram>("particle", kParticleVertex, kParticleFragment);
    // Each mesh sits at its enum value, and Draw indexes the array by the part's shape in the same
    // way. The loop count, the array size and the enum have to change together.
    for (int t = 0; t < 6; ++t)
        _meshes[static_cast<std::size_t>(t)] =
            std::make_unique<GpuMesh>(PrimitiveGeometry::Build(static_cast<Engine::PrimitiveType>(t)));

    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_cornerVbo);
    glGenBuffers(1, &_instanceVbo);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute remembers whichever buffer is bound at this call, so the corner buffer must
    // still be bound here and the instance buffer bound before the next two.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glEnableVertexAttribArray(3);
    // One instance is 8 floats: position and size first, then the colour 16 bytes in.
    // DrawParticles has to fill them in that order.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glVertexAttribDivisor(3, 1);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(4, 1);
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteBuffers(1, &_cornerVbo);
    glDeleteVertexArrays(1, &_particleVao);
}

void SceneRenderer::Draw(glm::ivec2 size) {
    // Reset before the early return below, so a frame that draws nothing reports 0.
    _drawCalls = 0;
    glViewport(0, 0, size.x, size.y);
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Color bg = camera ? camera->BackgroundColor() : Engine::Color(0.08f, 0.09f, 0.11f, 1.0f);
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClearDepth(1.0);
    // Clearing depth obeys the depth mask, so writing must be on or last frame's depth would
    // remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    auto* world = Engine::Runtime::Current().Find<Engine::RenderWorld>();
    // The target is already cleared, so a scene without a camera still shows a plain background.
    // DrawParticles looks the world up again without testing it and relies on this check.
    if (!camera || !world || !_lit->Valid())
        return;

    const glm::mat4 view = camera->WorldToCameraMatrix();
    const glm::mat4 viewProj = camera->ProjectionMatrix() * view;
    // At least 1, because the outline width is divided by it.
    const float heightPx = static_cast<float>(std::max(size.y, 1));

    _opaque.clear();
    _blended.clear();
    _outlines.clear();
    const int stId = Engine::Material::BaseMapStId();
    for (Engine::Renderer* r : world->Renderers()) {
        if (!r || !r->Enabled())
            continue;
        const Engine::GameObject& go = r->GetGameObject();
        // Masking with 31 keeps the shift within the 32 bits; layer 3 tests the bit worth 8.
        if ((camera->CullingMask() & (1 << (go.Layer() & 31))) == 0)
            continue;
        // The parts may live in _skinnedParts, so they have to be used up before the next renderer
        // is reached.
        const std::span<const Engine::MeshPart> parts = PartsOf(*r, _skinnedParts);
        if (parts.empty())
            continue;
        const glm::mat4 objectToWorld = r->GetTransform().LocalToWorldMatrix();
        const Engine::Outline* outline = OutlineOf(go);
        const auto& materials = r->SharedMaterials();
        for (const Engine::MeshPart& part : parts) {
            const int slot = std::max(part.materialSlot, 0);
            const auto slotIndex = static_cast<std::size_t>(slot);
            // A slot beyond the list gives no material, yet the part is still drawn.
            const Engine::Material* material =
                slotIndex < materials.size() ? materials[slotIndex].get() : nullptr;
            Item item;
            item.mesh = _meshes[static_cast<std::size_t>(part.shape)].get();
            item.flat = PrimitiveGeometry::IsFlat(part.shape);
            // Read from right to left: the part is scaled, turned and moved within its object,
            // then placed in the world with it.
            item.model = objectToWorld * glm::translate(glm::mat4(1.0f), part.offset) *
                         glm::mat4_cast(part.rotation) * glm::scale(glm::mat4(1.0f), part.scale);
            // Without a material, an all-zero result is taken to mean that no colour was set. With
            // one, it is kept as it is.
            glm::vec4 color = ToVec(r->ResolveColor(Engine::Material::BaseColorId(), slot));
            if (!material && color == glm::vec4(0.0f))
                color = kNoMaterialColor;
            item.color = color * ToVec(part.color);
            const glm::vec4 st = r->ResolveVector(stId, slot);
            // Zero tiling on both axes would squeeze the whole part onto one texel, so it is read
            // as 1 and the offset is kept: (0, 0, 0.5, 0) becomes (1, 1, 0.5, 0).
            item.st = (st.x == 0.0f && st.y == 0.0f) ? glm::vec4(1, 1, st.z, st.w) : st;
            item.texture = _textures.Get(r->ResolveTexture(Engine::Material::BaseMapId(), slot));
            if (material && material->IsKeywordEnabled("_EMISSION")) {
                const Engine::Color e = r->ResolveColor(Engine::Material::EmissionColorId(), slot);
                item.emission = {e.r, e.g, e.b};
            }
            // The fourth column is the part's centre in the world; the sort and the outline width
            // both use its depth.
            const glm::vec3 centre(item.model[3]);
            item.depth = (view * glm::vec4(centre, 1.0f)).z;
            if (outline && outline->Width() > 0.0f) {
                // Grow the part by the outline width on every side, in world units at its distance.
                const float grow = outline->Width() * WorldPerPixel(*camera, view, centre, heightPx);
                const glm::vec3 extent = PrimitiveGeometry::Extent(part.shape);
                glm::vec3 factor(1.0f);
                for (int axis = 0; axis < 3; ++axis) {
                    const float length = glm::length(glm::vec3(item.model[axis])) * extent[axis];
                    // A side 2 units long with grow at 0.1 gets a factor of 1.1 and becomes 2.2,
                    // which is 0.1 more at each end. An axis of no length, as on a plane or quad,
                    // keeps 1 and avoids dividing by zero.
                    factor[axis] = length > 1e-4f ? 1.0f + 2.0f * grow / length : 1.0f;
                }
                Item shell = item;
                // Multiplied on the right, so the growth runs along the part's own axes and about
                // its own centre, however it is turned.
                shell.model = item.model * glm::scale(glm::mat4(1.0f), factor);
                shell.color = ToVec(outline->Color());
                shell.emission = glm::vec3(0.0f);
                shell.texture = _textures.White();
                shell.st = {1, 1, 0, 0};
                _outlines.push_back(shell);
            }
            (item.color.a < 0.999f ? _blended : _opaque).push_back(item);
        }
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // Our triangles wind outward by the right-hand rule; the left-handed view flips them on screen.
    glFrontFace(GL_CW);
    _lit->Use();
    _lit->Set("uViewProj", viewProj);
    _lit->Set("uLightDirection", glm::normalize(kLightDirection));
    _lit->Set("uLightColor", kLightColor);
    _lit->Set("uAmbient", kAmbient);
    // The sampler reads unit 0, and DrawItem binds to whichever unit is active, so unit 0 is made
    // active next.
    _lit->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    // Outlines: back faces of the grown shells; flat shapes have none, so theirs sit just behind them.
    _lit->Set("uUnlit", 1);
    glDisable(GL_BLEND);
    for (const Item& shell : _outlines) {
        if (shell.flat) {
            glDisable(GL_CULL_FACE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes the depth away from the viewer, so the real shape in the same plane passes
            // the depth test later and covers the middle, leaving a rim.
            glPolygonOffset(2.0f, 4.0f);
        } else {
            // Only the far side of the shell is drawn. It lies behind the part itself, which then
            // covers all but the border.
            glCullFace(GL_FRONT);
        }
        DrawItem(shell);
        // Restored after each shell, because flat and solid ones may follow each other in the
        // list.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }

    _lit->Set("uUnlit", 0);
    glCullFace(GL_BACK);
    for (const Item& item : _opaque)
        DrawItem(item);

    // Depth grows away from the camera, so descending order lays nearer colours over farther ones.
    std::sort(_blended.begin(), _blended.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 =
    // 1, where using the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended parts are still hidden by opaque ones, but write no depth and so do not cut holes in
    // each other or in the particles.
    glDepthMask(GL_FALSE);
    for (const Item& item : _blended)
        DrawItem(item);

    // Runs while blending is on and depth writes are off, since it sets neither itself.
    DrawParticles(*camera, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Expects the lit program in use, with the pass's uniforms, culling and blending already set; it
// changes only what differs between items.
void SceneRenderer::DrawItem(const Item& item) {
    // A mirrored transform turns the winding over.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    _lit->Set("uModel", item.model);
    // The inverse transpose keeps normals square to a surface under uneven scale. With scale (2,
    // 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to the stretched slope
    // (2, -1, 0).
    _lit->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    _lit->Set("uColor", item.color);
    _lit->Set("uST", item.st);
    _lit->Set("uEmission", item.emission);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    item.mesh->Draw();
    ++_drawCalls;
}

void SceneRenderer::DrawParticles(const Engine::Camera& camera, const glm::mat4& viewProj) {
    auto* world = Engine::Runtime::Current().Find<Engine::RenderWorld>();
    _instanceData.clear();
    for (const Engine::ParticleSystem* system : world->ParticleSystems()) {
        if (!system || (camera.CullingMask() & (1 << (system->GetGameObject().Layer() & 31))) == 0)
            continue;
        for (const Engine::ParticleSystem::Particle& p : system->Particles()) {
            // Fade over the last quarter of the particle's life.
            const float left = p.lifetime > 0.0f ? (p.lifetime - p.age) / (0.25f * p.lifetime) : 0.0f;
            // With a lifetime of 4, alpha is full until age 3 and half at 3.5. A particle with no
            // lifetime comes out fully transparent.
            const float alpha = p.color.a * std::clamp(left, 0.0f, 1.0f);
            _instanceData.insert(_instanceData.end(), {p.position.x, p.position.y, p.position.z, p.size,
                                                       p.color.r, p.color.g, p.color.b, alpha});
        }
    }
    if (_instanceData.empty() || !_particle->Valid())
        return;
    // The front-face setting is whatever the last item needed, so culling goes off to keep the
    // squares visible either way.
    glDisable(GL_CULL_FACE);
    _particle->Use();
    _particle->Set("uViewProj", viewProj);
    const Engine::Transform& t = camera.GetTransform();
    _particle->Set("uRight", t.Right());
    _particle->Set("uUp", t.Up());
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)),
                 _instanceData.data(), GL_STREAM_DRAW);
    // Eight floats make one instance, and the particles of all systems go out in this single call.
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(_instanceData.size() / 8));
    ++_drawCalls;
}

} // namespace Desktop
