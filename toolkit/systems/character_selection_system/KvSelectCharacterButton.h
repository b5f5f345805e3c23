// KvSelectCharacterButton: confirms a character: the given one, or the previewed one when none is
// given. It also ends the addon preview, and the toolkit level manager closes the selection panel and
// starts the level on it.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

#include <memory>
#include <utility>

class KvCharacterDataSo;

class KvSelectCharacterButton final : public KvUIButton {
public:
    // Editor-set, optional.
    std::shared_ptr<KvCharacterDataSo> CharacterDataToSelect;

    void SetCharacterDataToSelect(std::shared_ptr<KvCharacterDataSo> character) {
        CharacterDataToSelect = std::move(character);
    }
};
