// KvCharacterAddonSo: the asset of one addon, the base of the nine kind assets. Its record holds the
// addon's run-time state too: the character manager writes the saved lock and selection flags into it,
// and every holder of the asset sees the change. The base's own default is a universal hat for one
// ad; the kind assets start from their own default.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddon.h"

#include "engine/data/JsonField.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

class KvCharacterAddonSo {
public:
    KvCharacterAddonSo();
    virtual ~KvCharacterAddonSo() = default;
    KvCharacterAddonSo(const KvCharacterAddonSo&) = default;
    KvCharacterAddonSo& operator=(const KvCharacterAddonSo&) = default;

    [[nodiscard]] const KvCharacterAddon& CharacterAddon() const { return _characterAddon; }
    [[nodiscard]] KvCharacterAddon& CharacterAddon() { return _characterAddon; }
    void SetCharacterAddon(KvCharacterAddon addon) { _characterAddon = std::move(addon); }

    [[nodiscard]] int Id() const { return _characterAddon.Id(); }
    void SetId(int id) { _characterAddon.SetId(id); }
    [[nodiscard]] const std::string& Icon() const { return _characterAddon.Icon(); }
    void SetIcon(std::string icon) { _characterAddon.SetIcon(std::move(icon)); }
    [[nodiscard]] int Cost() const { return _characterAddon.Cost(); }
    void SetCost(int cost) { _characterAddon.SetCost(cost); }
    [[nodiscard]] int AdCountToUnlock() const { return _characterAddon.AdCountToUnlock(); }
    void SetAdCountToUnlock(int count) { _characterAddon.SetAdCountToUnlock(count); }
    [[nodiscard]] bool IsSelected() const { return _characterAddon.IsSelected(); }
    void SetIsSelected(bool selected) { _characterAddon.SetIsSelected(selected); }
    [[nodiscard]] bool IsLocked() const { return _characterAddon.IsLocked(); }
    void SetIsLocked(bool locked) { _characterAddon.SetIsLocked(locked); }
    [[nodiscard]] KvCharacterAddonsType AddonType() const { return _characterAddon.AddonType(); }
    void SetAddonType(KvCharacterAddonsType kind) { _characterAddon.SetAddonType(kind); }
    [[nodiscard]] bool IsUniversal() const { return _characterAddon.UniversalAddon(); }
    void SetIsUniversal(bool universal) { _characterAddon.SetUniversalAddon(universal); }
    [[nodiscard]] std::shared_ptr<KvCharacterDataSo> Character() const { return _characterAddon.Character(); }
    void SetCharacter(Engine::AssetRef<KvCharacterDataSo> character) {
        _characterAddon.SetCharacter(std::move(character));
    }

protected:
    // What every kind asset starts as: one of its kind, locked, for 20 points or two ads, owned by no one.
    [[nodiscard]] static KvCharacterAddon KindDefault(KvCharacterAddonsType kind);
    explicit KvCharacterAddonSo(KvCharacterAddon record) : _characterAddon(std::move(record)) {}

    KvCharacterAddon _characterAddon;

public:
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"CharacterAddon", &KvCharacterAddonSo::_characterAddon}};
};
