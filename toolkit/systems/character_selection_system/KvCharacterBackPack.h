// KvCharacterBackPack: one pair of a back pack's asset with what shows it on the model (the object itself).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterBackPackAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <utility>

struct KvCharacterBackPack {
    std::shared_ptr<KvCharacterBackPackAddonSo> addon;
    Engine::Ref<Engine::GameObject> backPackObject;

    [[nodiscard]] Engine::GameObject* DisplayObject() const { return backPackObject.Get(); }
};
