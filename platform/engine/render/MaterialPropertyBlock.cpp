// Property block getters and the by-name setters.
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace Engine {

// Resolves property names to ids for the setters and reads overrides back out of the block's
// sheet. Setters given a name forward to the id versions, so a value set by name can be read by
// id.
void MaterialPropertyBlock::SetColor(std::string_view name, Engine::Color color) {
    SetColor(Shader::PropertyToID(name), color);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, glm::vec4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::string textureName) {
    SetTexture(Shader::PropertyToID(name), std::move(textureName));
}

// Shares storage with GetVector, so either can read what SetColor or SetVector wrote. To tell a
// missing colour from a stored clear one, ask HasColor first.
Engine::Color MaterialPropertyBlock::GetColor(int id) const {
    const glm::vec4* v = _sheet.FindVector(id);
    return v ? Engine::Color(v->r, v->g, v->b, v->a) : Engine::Color::Clear();
}

float MaterialPropertyBlock::GetFloat(int id) const {
    const float* f = _sheet.FindFloat(id);
    return f ? *f : 0.0f;
}

glm::vec4 MaterialPropertyBlock::GetVector(int id) const {
    const glm::vec4* v = _sheet.FindVector(id);
    return v ? *v : glm::vec4(0.0f);
}

// Returns a copy, which stays valid after the block is cleared.
std::string MaterialPropertyBlock::GetTexture(int id) const {
    const std::string* t = _sheet.FindTexture(id);
    return t ? *t : std::string();
}

} // namespace Engine
