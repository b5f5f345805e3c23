// KvLoadCharacterButton: previews a character on the selection screen, and selects it as well when
// asked and the character is unlocked.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

#include <memory>
#include <utility>

class KvCharacterDataSo;

class KvLoadCharacterButton final : public KvUIButton {
public:
    // Editor-set.
    bool AutoSelectIfUnlocked = false;
    std::shared_ptr<KvCharacterDataSo> CharacterDataToLoad;

    void SetCharacterDataToLoad(std::shared_ptr<KvCharacterDataSo> character) {
        CharacterDataToLoad = std::move(character);
    }
};
