/*
 * Supplies the starting records of addon assets: the base's own and the one each kind asset passes
 * its kind to.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

KvCharacterAddonSo::KvCharacterAddonSo()
    : _characterAddon(1, "", 20, 1, true, false, true, {}, KvCharacterAddonsType::Hat) {}

KvCharacterAddon KvCharacterAddonSo::KindDefault(KvCharacterAddonsType kind) {
    return KvCharacterAddon(1, "", 20, 2, true, false, false, {}, kind);
}
