// KvSelectionMaterial: shows a selected object with other material values (texture, colour, emission)
// through its renderer's property block, and restores the block it found when deselected.
#pragma once

#include "toolkit/shared/selection/ColorSelection.h"
#include "toolkit/shared/selection/KvSelectionBase.h"
#include "toolkit/shared/selection/TextureColorSelection.h"
#include "toolkit/shared/selection/TextureSelection.h"

#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

#include <array>
#include <string_view>
#include <utility>

class KvSelectionMaterial : public KvSelectionBase {
public:
    enum class MaterialSelectionType { Texture = 0, Color = 1, Both = 2 };

    // Editor-set; read when the component is created.
    Engine::Ref<Engine::Renderer> render;
    MaterialSelectionType selectionType = MaterialSelectionType::Both;
    TextureSelection textureSelectionProperties;
    ColorSelection colorSelectionProperties;
    TextureColorSelection textureColorSelectionProperties;

    void Select() override;
    void Deselect() override;
    virtual void ApplyProperties(const Engine::MaterialPropertyBlock& propertyBlock);

    [[nodiscard]] bool IsTextureSelection() const { return selectionType == MaterialSelectionType::Texture; }
    [[nodiscard]] bool IsColorSelection() const { return selectionType == MaterialSelectionType::Color; }
    [[nodiscard]] bool IsTextureColorSelection() const {
        return selectionType == MaterialSelectionType::Both;
    }

protected:
    // Throws std::out_of_range for a selection type it does not know.
    void Awake() override;

private:
    Engine::MaterialPropertyBlock _defaultMaterialPropertyBlock;
    Engine::MaterialPropertyBlock _selectionMaterialPropertyBlock;
};

constexpr auto EnumEntries(KvSelectionMaterial::MaterialSelectionType) {
    using T = KvSelectionMaterial::MaterialSelectionType;
    using P = std::pair<T, std::string_view>;
    return std::array{P{T::Texture, "Texture"}, P{T::Color, "Color"}, P{T::Both, "Both"}};
}
