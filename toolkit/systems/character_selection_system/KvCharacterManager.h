// KvCharacterManager: the character system's state for the whole run. When created it loads every
// character asset of its folder and restores their lock and selection flags from the store; then it
// carries out the selection screen's commands (load to preview, select, unlock), which reach it as
// its own command record or as presses of the selection buttons. Every change of a flag ends in
// SyncData, which settles the selection, saves, and raises RefreshUI for the views.
//
// It keeps three references: the selected character (the one played with), and the character and the
// addon that the selection screen previews. Only a copy that is the singleton's instance answers
// commands; a second copy loads and saves once, then goes when it starts.
#pragma once

#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsType.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KvCharacterDataSo;
class KvCharacterAddonSo;

class KvCharacterManager final : public KvPersistentSingleton<KvCharacterManager>,
                                 public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent>,
                                 public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // Trace and error lines written inside the editor, with enableEditorLogs.
    static constexpr std::string_view NoCharactersDataLine = "No Characters Data Found At ";
    static constexpr std::string_view DataSyncedLine = "Data Synced => ";
    static constexpr std::string_view LoadedCharacterLine = "Loaded Character Data => {0}";
    static constexpr std::string_view SelectedPlayerIdLine = "Selected Player ID: {0}";
    static constexpr std::string_view SelectedPlayerLine = "Selected Player => : {0}";
    static constexpr std::string_view AddonLoadedLine = "Addon Loaded With Id: {0} And Of Type: {1}";
    static constexpr std::string_view NoAddonLoadedLine =
        "No Addon Is Loaded. Please Load Addon First Before Selection Call";
    static constexpr std::string_view NoCharacterLoadedLine =
        "No Character Is Loaded. Make Sure To Call Addon Selection After Loading Character";
    static constexpr std::string_view SelectedAddonLine = "Selected Addon => {0} Of Type {1}";
    static constexpr std::string_view NoAddonOfTypeLine =
        "No Addon Available Of Type {0} in Character With Id: {1}";
    static constexpr std::string_view LockedCharacterLine =
        "Character With Id: {0} Is Locked. Unlock It Before Selection";
    static constexpr std::string_view LockedAddonLine =
        "Addon {0} Of Type {1} Is Locked. Unlock It Before Selection";
    static constexpr std::string_view NoOwnerLine =
        "Addon {0} Of Type {1} Is Not Universal And Its Owner Does Not List It. Nothing Is Unlocked";
    // Written always: the saved state is not applied.
    static constexpr std::string_view UnreadableSaveLine =
        "KvCharacterManager: the saved characters cannot be read ({0}); nothing of them is applied and they "
        "stay stored until the next change: {1}";

    // Editor-set; read when the manager is created.
    std::string charactersDataPath = "CharactersData/";
    bool enableEditorLogs = true;

    [[nodiscard]] const std::shared_ptr<KvCharacterAddonSo>& LoadedCharacterAddon() const {
        return _loadedCharacterAddon;
    }
    [[nodiscard]] const std::shared_ptr<KvCharacterDataSo>& SelectedPlayerData() const {
        return _selectedPlayerData;
    }
    [[nodiscard]] const std::shared_ptr<KvCharacterDataSo>& LoadedCharacterData() const {
        return _loadedCharacterData;
    }
    // Every character of the folder, once each, in the order the folder gave them.
    [[nodiscard]] const std::vector<std::shared_ptr<KvCharacterDataSo>>& CharactersDataSet() const {
        return _charactersData;
    }

    // The stored text under "KvAllCharactersData"; nothing when the key is absent.
    [[nodiscard]] static std::optional<std::string> CharactersData();
    static void SetCharactersData(std::string_view text);

    [[nodiscard]] bool IsLoaded(const KvCharacterDataSo* character) const;
    [[nodiscard]] bool IsLoaded(const KvCharacterAddonSo* addon) const;
    [[nodiscard]] bool IsLoaded(KvCharacterAddonsType kind) const;
    [[nodiscard]] bool IsAvailableInLoadedCharacter(const KvCharacterAddonSo* addon) const;
    [[nodiscard]] bool IsAvailableInLoadedCharacter(KvCharacterAddonsType kind) const;
    [[nodiscard]] bool IsSelectedInLoadedCharacter(const KvCharacterAddonSo* addon) const;
    [[nodiscard]] std::shared_ptr<KvCharacterDataSo> GetCharacterData(int id) const;

    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using CharacterPtr = std::shared_ptr<KvCharacterDataSo>;
    using AddonPtr = std::shared_ptr<KvCharacterAddonSo>;

    [[nodiscard]] bool EditorLogs() const;
    [[nodiscard]] bool IsInstance() const;

    void LoadData();
    void LoadSavedData(const std::string& text);
    // Settles the selection, saves unless told to leave the store alone, and raises RefreshUI.
    void SyncData(bool writeStore = true);

    void LoadCharacter(const CharacterPtr& character, bool selectIfUnlocked);
    void SelectCharacter();
    void SelectCharacter(const CharacterPtr& character);
    void UnlockCharacter(bool selectOnUnlock);
    void UnlockCharacter(const CharacterPtr& character, bool selectOnUnlock);
    void LoadCharacterAddon(const AddonPtr& addon, bool selectIfUnlocked);
    void SelectCharacterAddon();
    // True when it selected and saved.
    bool SelectCharacterAddon(const AddonPtr& addon);
    void UnlockCharacterAddon(bool selectOnUnlock);
    void UnlockCharacterAddon(const AddonPtr& addon, bool autoSelectOnUnlock);
    void LoadAddonData(KvCharacterAddonsType kind);
    // Every character of the set selected exactly when its Id is the loaded character's.
    void MarkLoadedAsSelected();

    std::vector<CharacterPtr> _charactersData;
    AddonPtr _loadedCharacterAddon;
    CharacterPtr _selectedPlayerData;
    CharacterPtr _loadedCharacterData;
};
