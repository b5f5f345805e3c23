// KvCharacterHats: one pair of a hat's asset with what shows it on the model (the object itself).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterHatsAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <utility>

struct KvCharacterHats {
    std::shared_ptr<KvCharacterHatsAddonSo> addon;
    Engine::Ref<Engine::GameObject> hatObject;

    [[nodiscard]] Engine::GameObject* DisplayObject() const { return hatObject.Get(); }
};
