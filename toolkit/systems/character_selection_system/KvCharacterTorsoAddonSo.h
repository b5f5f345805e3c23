// KvCharacterTorsoAddonSo: the asset of a torso. A full torso covers other parts: while it is worn
// the kinds of AddonsToDisableOnFullTorso are hidden, and a torso that is not full shows the kinds of
// AddonsToEnableOnNoFullTorso again.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

#include "engine/data/JsonField.h"

#include <tuple>
#include <vector>

class KvCharacterTorsoAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Torso;

    KvCharacterTorsoAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}

    // Editor-set.
    bool IsFullTorso = false;
    std::vector<KvCharacterAddonsType> AddonsToDisableOnFullTorso{KvCharacterAddonsType::Legs};
    std::vector<KvCharacterAddonsType> AddonsToEnableOnNoFullTorso{KvCharacterAddonsType::Legs};

    static constexpr auto Fields =
        std::tuple_cat(KvCharacterAddonSo::Fields,
                       std::tuple{Engine::JsonField{"IsFullTorso", &KvCharacterTorsoAddonSo::IsFullTorso},
                                  Engine::JsonField{"AddonsToDisableOnFullTorso",
                                                    &KvCharacterTorsoAddonSo::AddonsToDisableOnFullTorso},
                                  Engine::JsonField{"AddonsToEnableOnNoFullTorso",
                                                    &KvCharacterTorsoAddonSo::AddonsToEnableOnNoFullTorso}});
};
