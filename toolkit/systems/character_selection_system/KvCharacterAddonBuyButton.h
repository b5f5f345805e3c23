// KvCharacterAddonBuyButton: buys an addon with points or watched ads: its own target, or the addon
// tried on when it has none, and wears it at once unless told otherwise.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvTargetedBuyButton.h"

#include <memory>

class KvCharacterAddonBuyButton : public KvTargetedBuyButton<KvCharacterAddonSo> {
public:
    // Editor-set.
    bool AutoSelectOnUnlock = true;
    // Optional.
    std::shared_ptr<KvCharacterAddonSo> CharacterAddonToBuy;

    // CharacterAddonToBuy, else the addon the selection screen tries on.
    [[nodiscard]] std::shared_ptr<KvCharacterAddonSo> Target() const override;
};
