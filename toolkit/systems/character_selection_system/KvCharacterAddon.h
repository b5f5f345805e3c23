// KvCharacterAddon: the data of one wearable addon: the unlockable item's fields, plus whether several
// characters share it, the character that owns it and its kind. The owner is an asset reference
// resolved on each use, so an addon file and its owner's file can name each other.
#pragma once

#include "toolkit/shared/unlock/KvAddon.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"

#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

class KvCharacterDataSo;

class KvCharacterAddon : public KvAddon {
public:
    KvCharacterAddon() = default;
    KvCharacterAddon(int id, std::string icon, int cost, int adCountToUnlock, bool isLocked, bool isSelected,
                     bool universalAddon, Engine::AssetRef<KvCharacterDataSo> character,
                     KvCharacterAddonsType addonType)
        : KvAddon(id, std::move(icon), cost, adCountToUnlock, isLocked, isSelected),
          _universalAddon(universalAddon), _character(std::move(character)), _addonType(addonType) {}

    [[nodiscard]] bool UniversalAddon() const { return _universalAddon; }
    void SetUniversalAddon(bool universal) { _universalAddon = universal; }
    // The owner as loaded now; null when unset or when its file does not load.
    [[nodiscard]] std::shared_ptr<KvCharacterDataSo> Character() const;
    [[nodiscard]] const Engine::AssetRef<KvCharacterDataSo>& CharacterRef() const { return _character; }
    void SetCharacter(Engine::AssetRef<KvCharacterDataSo> character) { _character = std::move(character); }
    [[nodiscard]] KvCharacterAddonsType AddonType() const { return _addonType; }
    void SetAddonType(KvCharacterAddonsType addonType) { _addonType = addonType; }

private:
    bool _universalAddon = false;
    Engine::AssetRef<KvCharacterDataSo> _character;
    KvCharacterAddonsType _addonType{};

public:
    static constexpr auto Fields = std::tuple_cat(
        KvAddon::Fields, std::tuple{Engine::JsonField{"UniversalAddon", &KvCharacterAddon::_universalAddon},
                                    Engine::JsonField{"Character", &KvCharacterAddon::_character},
                                    Engine::JsonField{"AddonType", &KvCharacterAddon::_addonType}});
};
