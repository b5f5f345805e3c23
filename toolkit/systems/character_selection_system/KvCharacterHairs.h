// KvCharacterHairs: one pair of a hair style's asset with what shows it on the model (the renderer's own
// object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterHairAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterHairs {
    std::shared_ptr<KvCharacterHairAddonSo> addon;
    Engine::Ref<Engine::Renderer> hairRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return hairRenderer ? &hairRenderer->GetGameObject() : nullptr;
    }

    void SetAddon(std::shared_ptr<KvCharacterHairAddonSo> addonToSet) { addon = std::move(addonToSet); }
};
