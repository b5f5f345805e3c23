// Renderer: the base of everything the front end draws with materials. It has an enabled flag (a
// disabled renderer keeps its state but is not drawn), material slots and one property block.
//
// Materials follow the usual engine's split: SharedMaterial() is the asset as assigned, possibly used by
// many renderers; Material() gives this renderer its own copy on first use ("<name> (Instance)") and
// puts it into the slot, so changing it touches only this object. The property block overrides
// material values for this renderer only, without cloning anything.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Renderer : public Behaviour {
public:
    [[nodiscard]] std::shared_ptr<Engine::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::Material>>& SharedMaterials() const {
        return _materials;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);

    // This renderer's own copy of slot 0, made on first call. Null when no material is assigned.
    [[nodiscard]] std::shared_ptr<Engine::Material> Material();
    // Assigns a material this renderer then treats as its own (no further copy is made).
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    // Own copies of every slot.
    [[nodiscard]] std::vector<std::shared_ptr<Engine::Material>> Materials();

    // The block is copied in and out. Setting an empty block removes the overrides.
    void GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    [[nodiscard]] bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    // Values as the front end draws them: the property block's override, else the slot's material,
    // else zero.
    [[nodiscard]] Engine::Color ResolveColor(int id, int slot = 0) const;
    [[nodiscard]] float ResolveFloat(int id, int slot = 0) const;
    [[nodiscard]] glm::vec4 ResolveVector(int id, int slot = 0) const;
    [[nodiscard]] std::string ResolveTexture(int id, int slot = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] const Engine::Material* SlotMaterial(int slot) const;
    void MakeOwn(std::size_t slot);

    std::vector<std::shared_ptr<Engine::Material>> _materials;
    std::vector<bool> _owned;
    MaterialPropertyBlock _block;
};

} // namespace Engine
