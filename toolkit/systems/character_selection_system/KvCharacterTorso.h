// KvCharacterTorso: one pair of a torso's asset with what shows it on the model (the renderer's own object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterTorsoAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterTorso {
    std::shared_ptr<KvCharacterTorsoAddonSo> addon;
    Engine::Ref<Engine::Renderer> torsoRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return torsoRenderer ? &torsoRenderer->GetGameObject() : nullptr;
    }
};
