// KvCharacterData: the data of one playable character: identity, icon, price, ads still to watch,
// its lock and selection flags, its model's template and the addons it can wear, in the designer's
// order. Addon entries may be unset (an empty path or a file that does not load).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonRef.h"

#include "engine/data/JsonField.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

class KvCharacterAddonSo;

class KvCharacterData {
public:
    int Id = 0;
    // The sprite's name.
    std::string Icon;
    int Cost = 0;
    int AdCountToUnlock = 0;
    bool IsLocked = false;
    bool IsSelected = false;
    // The name of the template that builds the character's model.
    std::string CharacterPrefab;
    std::vector<KvCharacterAddonRef> CharacterAddons;

    KvCharacterData() = default;
    KvCharacterData(int id, std::string icon, int cost, int adCountToUnlock, bool isLocked, bool isSelected,
                    std::string characterPrefab, std::vector<KvCharacterAddonRef> characterAddons);

    // A copy with the same values; the addon list names the same assets.
    [[nodiscard]] KvCharacterData GetData() const { return *this; }
    // The first entry that is that very asset, or null.
    [[nodiscard]] std::shared_ptr<KvCharacterAddonSo>
    GetCharacterAddonData(const KvCharacterAddonSo* addon) const;

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &KvCharacterData::Id},
                   Engine::JsonField{"Icon", &KvCharacterData::Icon},
                   Engine::JsonField{"Cost", &KvCharacterData::Cost},
                   Engine::JsonField{"AdCountToUnlock", &KvCharacterData::AdCountToUnlock},
                   Engine::JsonField{"IsLocked", &KvCharacterData::IsLocked},
                   Engine::JsonField{"IsSelected", &KvCharacterData::IsSelected},
                   Engine::JsonField{"CharacterPrefab", &KvCharacterData::CharacterPrefab},
                   Engine::JsonField{"CharacterAddons", &KvCharacterData::CharacterAddons}};
};
