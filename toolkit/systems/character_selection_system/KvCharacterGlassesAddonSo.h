// KvCharacterGlassesAddonSo: the asset of a pair of glasses.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterGlassesAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Glasses;

    KvCharacterGlassesAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
