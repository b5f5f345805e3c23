// Material values and the lit shader's defaults.
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

#include <algorithm>

namespace Engine {

// Stores a material's values in a property sheet keyed by integer id. The overloads that take a
// name turn it into an id through Shader::PropertyToID and forward to the id versions, so both
// reach the same entry. Getters fall back to a neutral value when the sheet has no entry. A
// texture's scale and offset share one vector, so setting either half reads the vector and writes
// the other half back.
Material::Material(std::string name, std::string shaderName)
    : _name(std::move(name)), _shader(std::move(shaderName)) {
    // Engine::Color is spelled out because the member function Color() hides the type's plain name
    // inside this class.
    _properties.SetVector(BaseColorId(), Engine::Color::White().ToVec4());
    _properties.SetTexture(BaseMapId(), std::string());
    _properties.SetVector(BaseMapStId(), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    _properties.SetVector(EmissionColorId(), Engine::Color::Black().ToVec4());
    _properties.SetTexture(EmissionMapId(), std::string());
}

// The constructor's defaults go in first and only the base colour is replaced, so the shader name
// stays "Lit".
std::shared_ptr<Material> Material::Create(std::string name, Engine::Color baseColor) {
    auto m = std::make_shared<Material>(std::move(name));
    m->SetColor(baseColor);
    return m;
}

// The static local looks the id up on the first call and keeps it, so later calls cost no name
// lookup. The id functions below work the same way.
int Material::BaseColorId() {
    static const int id = Shader::PropertyToID("_BaseColor");
    return id;
}
int Material::BaseMapId() {
    static const int id = Shader::PropertyToID("_BaseMap");
    return id;
}
int Material::BaseMapStId() {
    static const int id = Shader::PropertyToID("_BaseMap_ST");
    return id;
}
int Material::EmissionColorId() {
    static const int id = Shader::PropertyToID("_EmissionColor");
    return id;
}
int Material::EmissionMapId() {
    static const int id = Shader::PropertyToID("_EmissionMap");
    return id;
}
// Goes from id to name and back to an id: the id of "_BaseMap" yields that of "_BaseMap_ST", the
// same as BaseMapStId(). The string is built on each call.
int Material::TilingIdOf(int textureId) {
    return Shader::PropertyToID(Shader::PropertyName(textureId) + "_ST");
}

glm::vec2 Material::GetTextureScale(int textureId) const {
    const glm::vec4* st = _properties.FindVector(TilingIdOf(textureId));
    return st ? glm::vec2(st->x, st->y) : glm::vec2(1.0f);
}

// Only x and y change: a stored (1, 1, 0.5, 0) given scale (2, 3) becomes (2, 3, 0.5, 0).
void Material::SetTextureScale(int textureId, glm::vec2 scale) {
    const int id = TilingIdOf(textureId);
    const glm::vec4* st = _properties.FindVector(id);
    // Copied out of the sheet before the write below replaces the same entry.
    const glm::vec2 offset = st ? glm::vec2(st->z, st->w) : glm::vec2(0.0f);
    _properties.SetVector(id, glm::vec4(scale, offset));
}

glm::vec2 Material::GetTextureOffset(int textureId) const {
    const glm::vec4* st = _properties.FindVector(TilingIdOf(textureId));
    return st ? glm::vec2(st->z, st->w) : glm::vec2(0.0f);
}

void Material::SetTextureOffset(int textureId, glm::vec2 offset) {
    const int id = TilingIdOf(textureId);
    const glm::vec4* st = _properties.FindVector(id);
    // Without a stored vector the scale has to be 1, as 0 would shrink the texture coordinates to
    // a single point.
    const glm::vec2 scale = st ? glm::vec2(st->x, st->y) : glm::vec2(1.0f);
    _properties.SetVector(id, glm::vec4(scale, offset));
}

// Colours are kept as vectors, so this also reads what SetVector stored under the id, with x, y,
// z, w taken as r, g, b, a.
Engine::Color Material::GetColor(int id) const {
    const glm::vec4* v = _properties.FindVector(id);
    return v ? Engine::Color(v->r, v->g, v->b, v->a) : Engine::Color::Clear();
}

// Integers are stored here as floats too, so they are exact only up to 16,777,216 in magnitude.
float Material::GetFloat(int id) const {
    const float* f = _properties.FindFloat(id);
    return f ? *f : 0.0f;
}

glm::vec4 Material::GetVector(int id) const {
    const glm::vec4* v = _properties.FindVector(id);
    return v ? *v : glm::vec4(0.0f);
}

std::string Material::GetTexture(int id) const {
    const std::string* t = _properties.FindTexture(id);
    return t ? *t : std::string();
}

void Material::SetColor(std::string_view name, Engine::Color color) {
    SetColor(Shader::PropertyToID(name), color);
}
Engine::Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
void Material::SetVector(std::string_view name, glm::vec4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
glm::vec4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
void Material::SetTexture(std::string_view name, std::string textureName) {
    SetTexture(Shader::PropertyToID(name), std::move(textureName));
}
std::string Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

// Matching is exact and case-sensitive, and keywords stay in the order they were enabled.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword))
        _keywords.emplace_back(keyword);
}

// Disabling a keyword that is not enabled changes nothing.
void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(_keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

} // namespace Engine
