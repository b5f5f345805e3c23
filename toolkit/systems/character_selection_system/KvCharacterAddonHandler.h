// KvCharacterAddonHandler: one kind's part of a character model: the holder object of that kind's
// addon objects, and the designer-made pairs of an addon asset with the object (or renderer) that
// shows it. Selecting an addon shows exactly the objects paired with that very asset. Handlers are
// plain members of the model's KvCharacterAddonsManager, not components.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>

class KvCharacterAddonSo;
class KvCharacterDataSo;

class KvCharacterAddonHandler {
public:
    virtual ~KvCharacterAddonHandler() = default;

    // Editor-set.
    Engine::Ref<Engine::GameObject> AddonsHolder;

    void EnableHolder() { EnableObject(AddonsHolder.Get()); }
    void DisableHolder() { DisableObject(AddonsHolder.Get()); }
    static void EnableObject(Engine::GameObject* obj) {
        if (obj)
            obj->SetActive(true);
    }
    static void DisableObject(Engine::GameObject* obj) {
        if (obj)
            obj->SetActive(false);
    }

    // Shows the entries of that very addon and hides every other one; none hides them all.
    virtual void Select(const std::shared_ptr<KvCharacterAddonSo>& addonToSelect,
                        const std::shared_ptr<KvCharacterDataSo>& characterData) = 0;
    // Points each entry at the character's own asset of the same Id and kind, the last such one in the
    // character's list; entries whose Id the character does not have keep their asset.
    virtual void ReplaceAssetsWithPlayerData(const KvCharacterDataSo& characterData) = 0;
};
