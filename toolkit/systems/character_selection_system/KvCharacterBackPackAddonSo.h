// KvCharacterBackPackAddonSo: the asset of a back pack.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterBackPackAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::BackPack;

    KvCharacterBackPackAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
