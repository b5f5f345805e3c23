// KvCharacterShoes: one pair of a pair of shoes's asset with what shows it on the model (the renderer's own
// object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterShoesAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterShoes {
    std::shared_ptr<KvCharacterShoesAddonSo> addon;
    Engine::Ref<Engine::Renderer> shoesRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return shoesRenderer ? &shoesRenderer->GetGameObject() : nullptr;
    }
};
