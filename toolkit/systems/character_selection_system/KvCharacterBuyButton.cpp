/*
 * Works out what the button buys on each call, so a button without its own target follows the
 * preview.
 */
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"

std::shared_ptr<KvCharacterDataSo> KvCharacterBuyButton::Target() const {
    if (CharacterToBuy)
        return CharacterToBuy;
    KvCharacterManager* manager = KvCharacterManager::Instance();
    // Null without a manager, so callers must check.
    return manager ? manager->LoadedCharacterData() : nullptr;
}
