// KvCharacterGlasses: one pair of a pair of glasses's asset with what shows it on the model (the object
// itself).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterGlassesAddonSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <utility>

struct KvCharacterGlasses {
    std::shared_ptr<KvCharacterGlassesAddonSo> addon;
    Engine::Ref<Engine::GameObject> glassesObj;

    [[nodiscard]] Engine::GameObject* DisplayObject() const { return glassesObj.Get(); }
};
