// KvCharacterHatsAddonSo: the asset of a hat.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

// Ties the hat asset to its addon kind, which the constructor also uses for the base defaults.
class KvCharacterHatsAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Hat;

    KvCharacterHatsAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
