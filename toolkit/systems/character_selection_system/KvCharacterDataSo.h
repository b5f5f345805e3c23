// KvCharacterDataSo: the asset of one playable character. Its record is the character's run-time state
// as well: the character manager restores the saved flags into it and changes them there, and the
// asset cache gives every holder the same object. Addons are compared by identity unless a query says
// it compares Ids.
//
// A character file holds the record under "CharacterData":
//
//     {"CharacterData": {"Id": 1, "Icon": "ada", "Cost": 0, "IsLocked": false, "IsSelected": true,
//                        "CharacterPrefab": "Ada", "CharacterAddons": ["CharactersData/Addons/Ada_Cap"]}}
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/systems/character_selection_system/KvCharacterData.h"

#include "engine/data/AssetIssue.h"
#include "engine/data/JsonField.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class KvCharacterAddonSo;

class KvCharacterDataSo {
public:
    KvCharacterDataSo();

    [[nodiscard]] const KvCharacterData& CharacterData() const { return _characterData; }
    [[nodiscard]] KvCharacterData& CharacterData() { return _characterData; }
    void SetCharacterData(KvCharacterData data) { _characterData = std::move(data); }

    [[nodiscard]] int Id() const { return _characterData.Id; }
    void SetId(int id) { _characterData.Id = id; }
    [[nodiscard]] int Cost() const { return _characterData.Cost; }
    void SetCost(int cost) { _characterData.Cost = cost; }
    [[nodiscard]] int AdCountToUnlock() const { return _characterData.AdCountToUnlock; }
    void SetAdCountToUnlock(int count) { _characterData.AdCountToUnlock = count; }
    [[nodiscard]] bool IsLocked() const { return _characterData.IsLocked; }
    void SetIsLocked(bool locked) { _characterData.IsLocked = locked; }
    [[nodiscard]] bool IsSelected() const { return _characterData.IsSelected; }
    void SetIsSelected(bool selected) { _characterData.IsSelected = selected; }
    [[nodiscard]] const std::string& Icon() const { return _characterData.Icon; }
    [[nodiscard]] const std::string& CharacterPrefab() const { return _characterData.CharacterPrefab; }

    // The addon list itself, unset entries included.
    [[nodiscard]] const std::vector<KvCharacterAddonRef>& GetCharacterAddons() const {
        return _characterData.CharacterAddons;
    }
    // The set entries of one kind, in list order.
    [[nodiscard]] std::vector<std::shared_ptr<KvCharacterAddonSo>>
    GetCharacterAddons(KvCharacterAddonsType kind) const;
    [[nodiscard]] bool Contains(const KvCharacterAddonSo* addon) const;
    [[nodiscard]] bool Contains(KvCharacterAddonsType kind) const;
    // The first selected entry of that kind, or null.
    [[nodiscard]] std::shared_ptr<KvCharacterAddonSo> GetSelectedAddon(KvCharacterAddonsType kind) const;
    // False for an addon this character does not list.
    [[nodiscard]] bool IsSelectedAddon(const KvCharacterAddonSo* addon) const;
    // True for an addon this character does not list.
    [[nodiscard]] bool IsLockedAddon(const KvCharacterAddonSo* addon) const;
    // Deselects this character's entries of the addon's kind whose Id differs from the addon's, then
    // selects the addon, listed or not.
    void SelectAddon(KvCharacterAddonSo* addon);
    // Unlocks this character's entry for that very asset; an addon it does not list stays as it is.
    void UnlockAddon(const KvCharacterAddonSo* addon);
    void SelectCharacter() { _characterData.IsSelected = true; }
    void UnlockCharacter() { _characterData.IsLocked = false; }
    void SetData(KvCharacterData record) { _characterData = std::move(record); }

    // Prices and ad counts are not negative.
    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const KvCharacterDataSo& asset);

private:
    KvCharacterData _characterData;

public:
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"CharacterData", &KvCharacterDataSo::_characterData}};
};
