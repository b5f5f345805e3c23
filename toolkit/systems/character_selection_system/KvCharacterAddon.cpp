/*
 * Resolves the owner here because the header only forward-declares its type.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddon.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

std::shared_ptr<KvCharacterDataSo> KvCharacterAddon::Character() const {
    return _character.Get();
}
