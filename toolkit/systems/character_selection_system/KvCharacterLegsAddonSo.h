// KvCharacterLegsAddonSo: the asset of a pair of legs (trousers, a skirt).
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterLegsAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Legs;

    KvCharacterLegsAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
