// KvCharacterEyeBrowsAddonSo: the asset of a pair of eyebrows.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

class KvCharacterEyeBrowsAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::EyeBrows;

    KvCharacterEyeBrowsAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}
};
