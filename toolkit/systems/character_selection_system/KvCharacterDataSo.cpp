/*
 * Answers questions about a character's addons and changes their flags. Each query goes through
 * the addon list and passes over unset entries; given an addon it looks for that very object,
 * given a kind it compares types. The flags sit in the addon assets, not in the list.
 */
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

// A new character is locked and unselected, for 20 points or one ad.
KvCharacterDataSo::KvCharacterDataSo() : _characterData(1, "", 20, 1, true, false, "", {}) {}

std::vector<std::shared_ptr<KvCharacterAddonSo>>
KvCharacterDataSo::GetCharacterAddons(KvCharacterAddonsType kind) const {
    std::vector<std::shared_ptr<KvCharacterAddonSo>> addons;
    for (const KvCharacterAddonRef& entry : _characterData.CharacterAddons)
        if (std::shared_ptr<KvCharacterAddonSo> addon = entry.Get(); addon && addon->AddonType() == kind)
            addons.push_back(std::move(addon));
    return addons;
}

bool KvCharacterDataSo::Contains(const KvCharacterAddonSo* addon) const {
    return _characterData.GetCharacterAddonData(addon) != nullptr;
}

bool KvCharacterDataSo::Contains(KvCharacterAddonsType kind) const {
    for (const KvCharacterAddonRef& entry : _characterData.CharacterAddons)
        if (std::shared_ptr<KvCharacterAddonSo> addon = entry.Get(); addon && addon->AddonType() == kind)
            return true;
    return false;
}

std::shared_ptr<KvCharacterAddonSo> KvCharacterDataSo::GetSelectedAddon(KvCharacterAddonsType kind) const {
    // The list is a temporary that lives until the loop ends, so moving a pointer out of it leaves
    // the character's own list untouched.
    for (std::shared_ptr<KvCharacterAddonSo>& addon : GetCharacterAddons(kind))
        if (addon->IsSelected())
            return std::move(addon);
    return nullptr;
}

bool KvCharacterDataSo::IsSelectedAddon(const KvCharacterAddonSo* addon) const {
    std::shared_ptr<KvCharacterAddonSo> entry = _characterData.GetCharacterAddonData(addon);
    return entry && entry->IsSelected();
}

bool KvCharacterDataSo::IsLockedAddon(const KvCharacterAddonSo* addon) const {
    std::shared_ptr<KvCharacterAddonSo> entry = _characterData.GetCharacterAddonData(addon);
    return !entry || entry->IsLocked();
}

void KvCharacterDataSo::SelectAddon(KvCharacterAddonSo* addon) {
    if (!addon)
        return;
    // Other kinds keep their selection. With hats of Ids 1, 2 and 2, selecting one with Id 2
    // clears only Id 1; the second hat with Id 2 keeps its flag.
    for (const std::shared_ptr<KvCharacterAddonSo>& entry : GetCharacterAddons(addon->AddonType()))
        if (entry->Id() != addon->Id())
            entry->SetIsSelected(false);
    addon->SetIsSelected(true);
}

void KvCharacterDataSo::UnlockAddon(const KvCharacterAddonSo* addon) {
    // The argument only identifies the addon; the flag is changed through the entry's own pointer.
    if (std::shared_ptr<KvCharacterAddonSo> entry = _characterData.GetCharacterAddonData(addon))
        entry->SetIsLocked(false);
}

std::optional<Engine::AssetIssue> KvCharacterDataSo::Validate(const KvCharacterDataSo& asset) {
    // Only the first problem is reported: with both values negative, just the cost is named. Zero
    // passes in both.
    if (asset.Cost() < 0)
        return Engine::AssetIssue{"CharacterData.Cost", "a price cannot be negative"};
    if (asset.AdCountToUnlock() < 0)
        return Engine::AssetIssue{"CharacterData.AdCountToUnlock", "an ad count cannot be negative"};
    return std::nullopt;
}
