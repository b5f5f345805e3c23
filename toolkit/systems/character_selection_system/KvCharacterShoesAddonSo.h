// KvCharacterShoesAddonSo: the asset of a pair of shoes.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterShoesAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Shoes;

    KvCharacterShoesAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
