// The character manager for tests: made on an object that starts inactive, so its folder can be set
// before it loads, with the command record's shared instance put back first (it keeps its fields for
// the whole process), and small readers of what it saved.
#pragma once

#include "toolkit/shared/data/KvJsonHelper.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/systems/character_selection_system/KvCharacterSavableData.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <optional>
#include <string>
#include <vector>

namespace KvTest {

inline KvCharacterManager* MakeCharacterManager(const std::string& folder = "CharactersData/") {
    Engine::GameObject* object = Engine::GameObject::Create("Character Manager", false);
    auto* manager = object->AddComponent<KvCharacterManager>();
    manager->charactersDataPath = folder;
    object->SetActive(true);
    return manager;
}

// Ends every manager at once, as a quit would, so the next one made is the instance again.
inline void DestroyCharacterManagers() {
    for (KvCharacterManager* manager : Engine::FindObjectsOfType<KvCharacterManager>(true))
        Engine::DestroyImmediate(&manager->GetGameObject());
}

inline void ResetCharacterManagerEvent() {
    KvCharacterManagerEvent::_e = KvCharacterManagerEvent{};
}

// The saved records, or nothing when the store holds none (or nothing readable).
inline std::optional<std::vector<KvCharacterSavableData>> SavedRecords() {
    const std::optional<std::string> text = KvCharacterManager::CharactersData();
    if (!text)
        return std::nullopt;
    try {
        return KvJsonHelper::FromJson<KvCharacterSavableData>(*text);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace KvTest
