/*
 * Fills a character record and finds an addon in its list by object identity.
 */
#include "toolkit/systems/character_selection_system/KvCharacterData.h"

#include <utility>

KvCharacterData::KvCharacterData(int id, std::string icon, int cost, int adCountToUnlock, bool isLocked,
                                 bool isSelected, std::string characterPrefab,
                                 std::vector<KvCharacterAddonRef> characterAddons)
    : Id(id), Icon(std::move(icon)), Cost(cost), AdCountToUnlock(adCountToUnlock), IsLocked(isLocked),
      IsSelected(isSelected), CharacterPrefab(std::move(characterPrefab)),
      CharacterAddons(std::move(characterAddons)) {}

std::shared_ptr<KvCharacterAddonSo>
KvCharacterData::GetCharacterAddonData(const KvCharacterAddonSo* addon) const {
    if (!addon)
        return nullptr;
    // An unset entry gives null and cannot match, as addon is not null here. A different asset
    // with the same Id does not match either. The caller gets a shared pointer, so it holds the
    // asset too.
    for (const KvCharacterAddonRef& entry : CharacterAddons)
        if (std::shared_ptr<KvCharacterAddonSo> asset = entry.Get(); asset.get() == addon)
            return asset;
    return nullptr;
}
