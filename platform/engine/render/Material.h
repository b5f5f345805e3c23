// Material: a shader name with colour, texture, tiling, emission and keyword state. Materials are shared
// assets held by std::shared_ptr; a renderer clones one on demand when a single object needs its own
// (see Renderer::Material). A new material starts with the lit shader's defaults: white base colour,
// no base texture, tiling (1, 1) and offset (0, 0) in "_BaseMap_ST", black emission.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/PropertySheet.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material {
public:
    explicit Material(std::string name = "Material", std::string shaderName = "Lit");
    // A copy is a clone with the same values; renderers name their clones "<name> (Instance)".
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    [[nodiscard]] static std::shared_ptr<Material> Create(std::string name,
                                                          Engine::Color baseColor = Engine::Color::White());

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& ShaderName() const { return _shader; }
    void SetShaderName(std::string shader) { _shader = std::move(shader); }

    // The main colour and texture, which the lit shader calls "_BaseColor" and "_BaseMap".
    [[nodiscard]] Engine::Color Color() const { return GetColor(BaseColorId()); }
    void SetColor(Engine::Color color) { SetColor(BaseColorId(), color); }
    [[nodiscard]] std::string MainTexture() const { return GetTexture(BaseMapId()); }
    void SetMainTexture(std::string textureName) { SetTexture(BaseMapId(), std::move(textureName)); }
    [[nodiscard]] glm::vec2 MainTextureScale() const { return GetTextureScale(BaseMapId()); }
    void SetMainTextureScale(glm::vec2 scale) { SetTextureScale(BaseMapId(), scale); }
    [[nodiscard]] glm::vec2 MainTextureOffset() const { return GetTextureOffset(BaseMapId()); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(BaseMapId(), offset); }

    // Tiling and offset of any texture property live in its "<name>_ST" vector: (scale.xy, offset.xy).
    [[nodiscard]] glm::vec2 GetTextureScale(int textureId) const;
    void SetTextureScale(int textureId, glm::vec2 scale);
    [[nodiscard]] glm::vec2 GetTextureOffset(int textureId) const;
    void SetTextureOffset(int textureId, glm::vec2 offset);

    // Values by id. Reading a property the material does not have gives zero (a clear colour, no texture).
    void SetColor(int id, Engine::Color color) { _properties.SetVector(id, color.ToVec4()); }
    [[nodiscard]] Engine::Color GetColor(int id) const;
    void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
    [[nodiscard]] float GetFloat(int id) const;
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    [[nodiscard]] int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetVector(int id, glm::vec4 value) { _properties.SetVector(id, value); }
    [[nodiscard]] glm::vec4 GetVector(int id) const;
    void SetTexture(int id, std::string textureName) { _properties.SetTexture(id, std::move(textureName)); }
    [[nodiscard]] std::string GetTexture(int id) const;
    [[nodiscard]] bool HasProperty(int id) const { return _properties.Has(id); }

    // The same by name.
    void SetColor(std::string_view name, Engine::Color color);
    [[nodiscard]] Engine::Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 value);
    [[nodiscard]] glm::vec4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::string textureName);
    [[nodiscard]] std::string GetTexture(std::string_view name) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;

    // Shader keywords (for example the emission switch). Enabling twice keeps one entry.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;
    [[nodiscard]] const std::vector<std::string>& ShaderKeywords() const { return _keywords; }

    [[nodiscard]] const PropertySheet& Properties() const { return _properties; }

    // Ids of the lit shader's properties that the engine itself reads.
    [[nodiscard]] static int BaseColorId();
    [[nodiscard]] static int BaseMapId();
    [[nodiscard]] static int BaseMapStId();
    [[nodiscard]] static int EmissionColorId();
    [[nodiscard]] static int EmissionMapId();
    // "<texture name>_ST" for a texture property id.
    [[nodiscard]] static int TilingIdOf(int textureId);

private:
    std::string _name;
    std::string _shader;
    PropertySheet _properties;
    std::vector<std::string> _keywords;
};

} // namespace Engine
