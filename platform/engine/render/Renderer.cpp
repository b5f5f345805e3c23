// Material slots, instancing on demand and value resolution for the front end.
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

// Manages material slots and works out the values to draw with. Two parallel lists hold each
// slot's material and whether this renderer owns it, and they must stay the same length. Shared
// setters clear the owned flag, while Material and Materials call MakeOwn to swap a shared
// material for a private copy. The Resolve methods ask the property block first, then the slot's
// material.
std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
    } else {
        _materials[0] = std::move(material);
        // Clearing the flag makes the next Material call copy the newly assigned asset instead of
        // handing it out for editing.
        _owned[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    _materials = std::move(materials);
    _owned.assign(_materials.size(), false);
}

void Renderer::MakeOwn(std::size_t slot) {
    // An owned slot returns early, so repeated calls yield the same copy and earlier edits
    // survive; an empty slot stays null.
    if (_owned[slot] || !_materials[slot])
        return;
    auto copy = std::make_shared<Engine::Material>(*_materials[slot]);
    copy->SetName(_materials[slot]->Name() + " (Instance)");
    _materials[slot] = std::move(copy);
    _owned[slot] = true;
}

std::shared_ptr<Material> Renderer::Material() {
    if (_materials.empty())
        return nullptr;
    MakeOwn(0);
    return _materials[0];
}

void Renderer::SetMaterial(std::shared_ptr<Engine::Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which guarantees slot 0 exists and resets its flag.
    _owned[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::Materials() {
    for (std::size_t i = 0; i < _materials.size(); ++i)
        MakeOwn(i);
    return _materials;
}

const Material* Renderer::SlotMaterial(int slot) const {
    // Any index without a slot gives null, which the Resolve methods turn into their zero value.
    if (slot < 0 || slot >= static_cast<int>(_materials.size()))
        return nullptr;
    return _materials[static_cast<std::size_t>(slot)].get();
}

Color Renderer::ResolveColor(int id, int slot) const {
    // The block is not tied to a slot: its override applies whichever slot is asked for.
    if (_block.HasColor(id))
        return _block.GetColor(id);
    const Engine::Material* m = SlotMaterial(slot);
    return m ? m->GetColor(id) : Engine::Color::Clear();
}

float Renderer::ResolveFloat(int id, int slot) const {
    if (_block.HasFloat(id))
        return _block.GetFloat(id);
    const Engine::Material* m = SlotMaterial(slot);
    return m ? m->GetFloat(id) : 0.0f;
}

glm::vec4 Renderer::ResolveVector(int id, int slot) const {
    if (_block.HasVector(id))
        return _block.GetVector(id);
    const Engine::Material* m = SlotMaterial(slot);
    return m ? m->GetVector(id) : glm::vec4(0.0f);
}

std::string Renderer::ResolveTexture(int id, int slot) const {
    if (_block.HasTexture(id))
        return _block.GetTexture(id);
    const Engine::Material* m = SlotMaterial(slot);
    return m ? m->GetTexture(id) : std::string();
}

void Renderer::OnEnable() {
    Runtime::Current().Get<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    // Find is checked for null here, so disabling also works when there is no render world.
    if (auto* world = Runtime::Current().Find<RenderWorld>())
        world->Remove(*this);
}

} // namespace Engine
