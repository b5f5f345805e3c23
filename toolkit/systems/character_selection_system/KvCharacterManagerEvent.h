// KvCharacterManagerEvent: the character manager's command record, and the RefreshUI on which the views
// redraw. A raiser that names a target writes it and leaves the other fields as the previous raise left
// them; a raiser of a command without a target clears both targets, so that the command acts on what
// the manager has loaded and never on an asset an earlier raise happened to name.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <memory>
#include <utility>

class KvCharacterDataSo;
class KvCharacterAddonSo;

// One static record serves each command: a raiser fills the fields its command uses, then Raise
// stamps Event and sends it. A listener must check Event before reading a field. After
// LoadCharacter(A, false) and LoadAddon(B, true), CharacterData is still A, CharacterAddon is B
// and AutoSelect is true.
struct KvCharacterManagerEvent {
    KvCharacterManagerEvents Event = KvCharacterManagerEvents::LoadCharacter;
    std::shared_ptr<KvCharacterDataSo> CharacterData;
    std::shared_ptr<KvCharacterAddonSo> CharacterAddon;
    KvCharacterAddonsType AddonType{};
    bool AutoSelect = false;

    // Only declared here, because the struct is still incomplete inside its own body; the inline
    // definition after it lets several source files include this header. The record's shared
    // pointers keep the last named assets alive until they are replaced or cleared.
    static KvCharacterManagerEvent _e;

    static void LoadCharacter(bool autoSelectIfUnlocked) {
        ClearTargets();
        _e.AutoSelect = autoSelectIfUnlocked;
        Raise(KvCharacterManagerEvents::LoadCharacter);
    }
    static void LoadCharacter(std::shared_ptr<KvCharacterDataSo> characterToLoad, bool autoSelectIfUnlocked) {
        _e.CharacterData = std::move(characterToLoad);
        _e.AutoSelect = autoSelectIfUnlocked;
        Raise(KvCharacterManagerEvents::LoadCharacter);
    }
    // AutoSelect is not written here: after LoadCharacter(true) the record sent still holds true.
    static void SelectCharacter() {
        ClearTargets();
        Raise(KvCharacterManagerEvents::SelectCharacter);
    }
    // A null argument gives the same null CharacterData as the overload without a target, but
    // CharacterAddon keeps its earlier value.
    static void SelectCharacter(std::shared_ptr<KvCharacterDataSo> characterToSelect) {
        _e.CharacterData = std::move(characterToSelect);
        Raise(KvCharacterManagerEvents::SelectCharacter);
    }
    static void LoadAddon(std::shared_ptr<KvCharacterAddonSo> addonToLoad, bool autoSelectIfUnlocked) {
        _e.CharacterAddon = std::move(addonToLoad);
        _e.AutoSelect = autoSelectIfUnlocked;
        Raise(KvCharacterManagerEvents::LoadAddon);
    }
    static void SelectAddon() {
        ClearTargets();
        Raise(KvCharacterManagerEvents::SelectAddon);
    }
    static void SelectAddon(std::shared_ptr<KvCharacterAddonSo> addonToSelect) {
        _e.CharacterAddon = std::move(addonToSelect);
        Raise(KvCharacterManagerEvents::SelectAddon);
    }
    static void UnlockCharacter(bool autoSelectOnUnlock) {
        ClearTargets();
        _e.AutoSelect = autoSelectOnUnlock;
        Raise(KvCharacterManagerEvents::UnlockCharacter);
    }
    static void UnlockCharacter(std::shared_ptr<KvCharacterDataSo> characterToUnlock,
                                bool autoSelectOnUnlock) {
        _e.CharacterData = std::move(characterToUnlock);
        _e.AutoSelect = autoSelectOnUnlock;
        Raise(KvCharacterManagerEvents::UnlockCharacter);
    }
    static void UnlockAddon(bool autoSelectOnUnlock) {
        ClearTargets();
        _e.AutoSelect = autoSelectOnUnlock;
        Raise(KvCharacterManagerEvents::UnlockAddon);
    }
    static void UnlockAddon(std::shared_ptr<KvCharacterAddonSo> addonToUnlock, bool autoSelectOnUnlock) {
        _e.CharacterAddon = std::move(addonToUnlock);
        _e.AutoSelect = autoSelectOnUnlock;
        Raise(KvCharacterManagerEvents::UnlockAddon);
    }
    // Changes nothing but Event; the targets, AddonType and AutoSelect go out as the last raiser
    // left them.
    static void SyncData() { Raise(KvCharacterManagerEvents::SyncData); }
    static void RefreshUI() { Raise(KvCharacterManagerEvents::RefreshUI); }
    static void LoadData() { Raise(KvCharacterManagerEvents::LoadData); }
    // Names a kind, not an asset, and leaves both targets alone, so they may still hold what an
    // earlier raise named.
    static void LoadAddonData(KvCharacterAddonsType addonType, bool autoSelectIfUnlocked) {
        _e.AddonType = addonType;
        _e.AutoSelect = autoSelectIfUnlocked;
        Raise(KvCharacterManagerEvents::LoadAddonData);
    }

private:
    // Has to run before Raise, so that the record goes out with both targets null. It also gives
    // up the record's share in owning the two assets.
    static void ClearTargets() {
        _e.CharacterData = nullptr;
        _e.CharacterAddon = nullptr;
    }
    // Comes last in each raiser, since the record is sent as it stands: a field written afterwards
    // could miss this command.
    static void Raise(KvCharacterManagerEvents kind) {
        _e.Event = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvCharacterManagerEvent KvCharacterManagerEvent::_e{};
