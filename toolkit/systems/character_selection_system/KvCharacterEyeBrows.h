// KvCharacterEyeBrows: one pair of a pair of eyebrows's asset with what shows it on the model (the renderer's
// own object).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterEyeBrowsAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

struct KvCharacterEyeBrows {
    std::shared_ptr<KvCharacterEyeBrowsAddonSo> addon;
    Engine::Ref<Engine::Renderer> eyeBrowsRenderer;

    [[nodiscard]] Engine::GameObject* DisplayObject() const {
        return eyeBrowsRenderer ? &eyeBrowsRenderer->GetGameObject() : nullptr;
    }
};
