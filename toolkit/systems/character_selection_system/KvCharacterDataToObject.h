// KvCharacterDataToObject: a character paired with the scene object that shows it.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>

struct KvCharacterDataToObject {
    std::shared_ptr<KvCharacterDataSo> Data;
    Engine::Ref<Engine::GameObject> SceneObject;
};
