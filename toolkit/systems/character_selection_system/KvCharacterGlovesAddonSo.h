// KvCharacterGlovesAddonSo: the asset of a pair of gloves.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterGlovesAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Gloves;

    KvCharacterGlovesAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
