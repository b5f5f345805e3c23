/*
 * Chooses the addon anew on each call, so a button without its own target follows the manager's
 * loaded addon, or gets null without a manager.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"

std::shared_ptr<KvCharacterAddonSo> KvCharacterAddonBuyButton::Target() const {
    if (CharacterAddonToBuy)
        return CharacterAddonToBuy;
    KvCharacterManager* manager = KvCharacterManager::Instance();
    return manager ? manager->LoadedCharacterAddon() : nullptr;
}
