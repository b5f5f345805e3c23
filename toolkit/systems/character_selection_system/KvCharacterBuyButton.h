// KvCharacterBuyButton: buys a character with points or watched ads: its own target, or the previewed
// character when it has none. Each press of the ads medium counts as one watched ad; the button
// requests no ad itself.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvTargetedBuyButton.h"

#include <memory>

class KvCharacterBuyButton : public KvTargetedBuyButton<KvCharacterDataSo> {
public:
    // Editor-set.
    bool AutoSelectOnUnlock = false;
    // Optional.
    std::shared_ptr<KvCharacterDataSo> CharacterToBuy;

    // CharacterToBuy, else the character the selection screen previews.
    [[nodiscard]] std::shared_ptr<KvCharacterDataSo> Target() const override;
};
