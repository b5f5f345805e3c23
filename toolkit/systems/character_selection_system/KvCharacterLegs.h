// KvCharacterLegs: one pair of a pair of legs's asset with what shows it on the model (the renderer's own
// object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterLegsAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterLegs {
    std::shared_ptr<KvCharacterLegsAddonSo> addon;
    Engine::Ref<Engine::Renderer> legsRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return legsRenderer ? &legsRenderer->GetGameObject() : nullptr;
    }
};
