// Selection looks through property blocks.
#include "toolkit/shared/selection/KvSelectionMaterial.h"

#include "toolkit/shared/misc/KvUtilities.h"

#include <stdexcept>
#include <string>

// Captures the renderer's block as the one to restore and fills the other from the chosen type's
// properties; Select and Deselect then only swap the two. Values set on the renderer after this
// are in neither block.
void KvSelectionMaterial::Awake() {
    _defaultMaterialPropertyBlock = Engine::MaterialPropertyBlock();
    _selectionMaterialPropertyBlock = Engine::MaterialPropertyBlock();
    if (const Engine::Renderer* renderer = render.Get())
        renderer->GetPropertyBlock(_defaultMaterialPropertyBlock);

    // This block starts empty, not as a copy of the default one, so it holds only what the cases
    // below write.
    Engine::MaterialPropertyBlock& block = _selectionMaterialPropertyBlock;
    switch (selectionType) {
    case MaterialSelectionType::Both: {
        const TextureColorSelection& p = textureColorSelectionProperties;
        KvUtilities::SetBaseTexture(block, p.baseTexture);
        KvUtilities::SetBaseColor(block, p.baseColor);
        // Without the flag, the emission texture and colour stay out of the block whatever they
        // are set to.
        if (p.effectEmission) {
            KvUtilities::EnableEmission(block);
            KvUtilities::SetEmissionTexture(block, p.emissionTexture);
            KvUtilities::SetEmissionColor(block, p.emissionColor);
        }
        return;
    }
    // Each case reads its own struct: with Color, a texture entered in
    // textureColorSelectionProperties has no effect.
    case MaterialSelectionType::Color: {
        const ColorSelection& p = colorSelectionProperties;
        KvUtilities::SetBaseColor(block, p.baseColor);
        if (p.effectEmission) {
            KvUtilities::SetEmissionColor(block, p.emissionColor);
            KvUtilities::EnableEmission(block);
        }
        return;
    }
    case MaterialSelectionType::Texture: {
        const TextureSelection& p = textureSelectionProperties;
        KvUtilities::SetBaseTexture(block, p.baseTexture);
        if (p.effectEmission) {
            KvUtilities::EnableEmission(block);
            KvUtilities::SetEmissionTexture(block, p.emissionTexture);
        }
        return;
    }
    }
    // Reached only by a value outside the enumerators, such as 3, since each case returns. The
    // default block has been read by then, but the selection block is still empty.
    throw std::out_of_range("KvSelectionMaterial: unknown selection type " +
                            std::to_string(static_cast<int>(selectionType)));
}

void KvSelectionMaterial::Select() {
    ApplyProperties(_selectionMaterialPropertyBlock);
}

void KvSelectionMaterial::Deselect() {
    ApplyProperties(_defaultMaterialPropertyBlock);
}

void KvSelectionMaterial::ApplyProperties(const Engine::MaterialPropertyBlock& propertyBlock) {
    if (Engine::Renderer* renderer = render.Get())
        renderer->SetPropertyBlock(propertyBlock);
}
