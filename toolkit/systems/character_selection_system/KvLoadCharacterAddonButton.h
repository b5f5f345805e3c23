// KvLoadCharacterAddonButton: tries an addon on, and wears it at once when it is unlocked (unless told
// otherwise). The addon tab sets the addon of each cell it builds.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

#include <memory>
#include <utility>

class KvCharacterAddonSo;

class KvLoadCharacterAddonButton : public KvUIButton {
public:
    // Editor-set.
    bool AutoSelectIfUnlocked = true;
    std::shared_ptr<KvCharacterAddonSo> CharacterAddonDataToLoad;

    void SetCharacterDataToLoad(std::shared_ptr<KvCharacterAddonSo> addon) {
        CharacterAddonDataToLoad = std::move(addon);
    }
};
