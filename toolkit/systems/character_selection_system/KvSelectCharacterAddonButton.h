// KvSelectCharacterAddonButton: wears an addon: the given one, or the one tried on when none is given.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

#include <memory>
#include <utility>

class KvCharacterAddonSo;

class KvSelectCharacterAddonButton : public KvUIButton {
public:
    // Editor-set, optional.
    std::shared_ptr<KvCharacterAddonSo> CharacterAddonDataToSelect;

    virtual void SetCharacterDataToSelect(std::shared_ptr<KvCharacterAddonSo> addon) {
        CharacterAddonDataToSelect = std::move(addon);
    }
};
