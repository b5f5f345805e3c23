// MaterialPropertyBlock: per-renderer overrides of material values. A renderer keeps a copy of the block
// it was given, so the caller may reuse or change its block afterwards without touching the renderer.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/PropertySheet.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetColor(int id, Engine::Color color) { _sheet.SetVector(id, color.ToVec4()); }
    void SetFloat(int id, float value) { _sheet.SetFloat(id, value); }
    void SetInt(int id, int value) { _sheet.SetFloat(id, static_cast<float>(value)); }
    void SetVector(int id, glm::vec4 value) { _sheet.SetVector(id, value); }
    void SetTexture(int id, std::string textureName) { _sheet.SetTexture(id, std::move(textureName)); }

    void SetColor(std::string_view name, Engine::Color color);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetTexture(std::string_view name, std::string textureName);

    // Reading a property the block does not hold gives zero.
    [[nodiscard]] Engine::Color GetColor(int id) const;
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    [[nodiscard]] glm::vec4 GetVector(int id) const;
    [[nodiscard]] std::string GetTexture(int id) const;

    [[nodiscard]] bool HasProperty(int id) const { return _sheet.Has(id); }
    [[nodiscard]] bool HasFloat(int id) const { return _sheet.Has(id, PropertySheet::Kind::Float); }
    [[nodiscard]] bool HasVector(int id) const { return _sheet.Has(id, PropertySheet::Kind::Vector); }
    [[nodiscard]] bool HasColor(int id) const { return HasVector(id); }
    [[nodiscard]] bool HasTexture(int id) const { return _sheet.Has(id, PropertySheet::Kind::Texture); }

    [[nodiscard]] bool IsEmpty() const { return _sheet.Empty(); }
    void Clear() { _sheet.Clear(); }

    [[nodiscard]] const PropertySheet& Sheet() const { return _sheet; }

private:
    PropertySheet _sheet;
};

} // namespace Engine
