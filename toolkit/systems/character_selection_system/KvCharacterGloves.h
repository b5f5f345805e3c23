// KvCharacterGloves: one pair of a pair of gloves's asset with what shows it on the model (the renderer's own
// object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterGlovesAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterGloves {
    std::shared_ptr<KvCharacterGlovesAddonSo> addon;
    Engine::Ref<Engine::Renderer> glovesRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return glovesRenderer ? &glovesRenderer->GetGameObject() : nullptr;
    }
};
