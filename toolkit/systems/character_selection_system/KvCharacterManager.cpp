/*
 * Keeps the lock and selection flags of a set of characters in step with a stored JSON text and
 * carries out the load, select and unlock commands. Button presses are turned into command
 * records, which the other OnKvEvent hands to the private methods. Those change flags on the
 * shared assets and then call SyncData, which settles on one selected character, writes the text
 * and raises RefreshUI. Loading sets a preview reference, and the select and unlock overloads that
 * name no target work on that reference, so a load has to come before them. The previewed
 * character and the selected one may differ.
 */
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"

#include "toolkit/shared/data/KvJsonHelper.h"
#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterSavableData.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonError.h"
#include "engine/data/Prefs.h"
#include "engine/util/Format.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

namespace {

constexpr std::string_view StoreKey = KvConstants::KvData::KvPrefs::AllCharactersData;

KvCharacterSavableData SavableOf(const KvCharacterDataSo& character) {
    KvCharacterSavableData record;
    record.Id = character.Id();
    record.IsLocked = character.IsLocked();
    record.IsSelected = character.IsSelected();
    // The list is created even for a character without addons, because LoadSavedData refuses the
    // whole text when one record lacks it.
    record.addons.emplace();
    for (const KvCharacterAddonRef& entry : character.GetCharacterAddons()) {
        const std::shared_ptr<KvCharacterAddonSo> addon = entry.Get();
        if (!addon)
            continue;
        // The kind is saved as its number, so renumbering KvCharacterAddonsType would make stored
        // records match addons of another kind.
        record.addons->push_back(KvSavableCharacterAddon{addon->Id(), static_cast<int>(addon->AddonType()),
                                                         addon->IsLocked(), addon->IsSelected()});
    }
    return record;
}

// Needs record.addons to be set, which LoadSavedData checks beforehand. The character's own addons
// lead the search: a saved addon that the character does not list is ignored, and a listed addon
// that the save does not know keeps its present flags.
void Restore(KvCharacterDataSo& character, const KvCharacterSavableData& record) {
    character.SetIsLocked(record.IsLocked);
    character.SetIsSelected(record.IsSelected);
    for (const KvCharacterAddonRef& entry : character.GetCharacterAddons()) {
        const std::shared_ptr<KvCharacterAddonSo> addon = entry.Get();
        if (!addon)
            continue;
        const int kind = static_cast<int>(addon->AddonType());
        for (const KvSavableCharacterAddon& saved : *record.addons) {
            // Id and kind must both match, as Ids are not taken to be unique across kinds: a saved
            // hat with Id 3 does not touch gloves with Id 3. The first match wins.
            if (saved.Id == addon->Id() && saved.AddonType == kind) {
                addon->SetIsLocked(saved.IsLocked);
                addon->SetIsSelected(saved.IsSelected);
                break;
            }
        }
    }
}

} // namespace

// An absent key gives nullopt, while a stored empty text gives an empty string; LoadData treats
// both as nothing saved.
std::optional<std::string> KvCharacterManager::CharactersData() {
    if (!Engine::Prefs::HasKey(StoreKey))
        return std::nullopt;
    return Engine::Prefs::GetString(StoreKey);
}

void KvCharacterManager::SetCharactersData(std::string_view text) {
    Engine::Prefs::SetString(StoreKey, text);
}

bool KvCharacterManager::EditorLogs() const {
    return enableEditorLogs && Engine::Log::InsideEditor();
}

bool KvCharacterManager::IsInstance() const {
    // HasInstance is asked first, so Instance is called only when there is one.
    return HasInstance() && Instance() == this;
}

// The set has to be complete before LoadData, which restores flags only on the characters already
// in it and may write the store.
void KvCharacterManager::Awake() {
    KvPersistentSingleton::Awake();
    _charactersData.clear();
    for (CharacterPtr& character : Engine::Assets::LoadAll<KvCharacterDataSo>(charactersDataPath))
        if (std::find(_charactersData.begin(), _charactersData.end(), character) == _charactersData.end())
            _charactersData.push_back(std::move(character));
    LoadData();
}

void KvCharacterManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

// Takes back both registrations made in OnEnable; a listener added there needs its counterpart
// here.
void KvCharacterManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// ---- queries ----

bool KvCharacterManager::IsLoaded(const KvCharacterDataSo* character) const {
    // The first test makes a null argument give false when nothing is loaded; the pointer
    // comparison alone would give true.
    return _loadedCharacterData && _loadedCharacterData.get() == character;
}

bool KvCharacterManager::IsLoaded(const KvCharacterAddonSo* addon) const {
    return _loadedCharacterAddon && _loadedCharacterAddon.get() == addon;
}

bool KvCharacterManager::IsLoaded(KvCharacterAddonsType kind) const {
    // One addon is previewed at a time across all kinds, so with gloves loaded the question for
    // hats gives false.
    return _loadedCharacterAddon && _loadedCharacterAddon->AddonType() == kind;
}

bool KvCharacterManager::IsAvailableInLoadedCharacter(const KvCharacterAddonSo* addon) const {
    return _loadedCharacterData && _loadedCharacterData->Contains(addon);
}

bool KvCharacterManager::IsAvailableInLoadedCharacter(KvCharacterAddonsType kind) const {
    return _loadedCharacterData && _loadedCharacterData->Contains(kind);
}

bool KvCharacterManager::IsSelectedInLoadedCharacter(const KvCharacterAddonSo* addon) const {
    return _loadedCharacterData && _loadedCharacterData->IsSelectedAddon(addon);
}

// Searches in set order, so the first character wins when Ids repeat; an unknown Id gives nullptr.
std::shared_ptr<KvCharacterDataSo> KvCharacterManager::GetCharacterData(int id) const {
    for (const CharacterPtr& character : _charactersData)
        if (character->Id() == id)
            return character;
    return nullptr;
}

// ---- load and save ----

void KvCharacterManager::LoadData() {
    const std::optional<std::string> text = CharactersData();
    // With nothing saved, SyncData settles the designed flags and writes the first save.
    if (!text || KvUtilities::IsNullOrEmpty(std::string_view(*text)))
        SyncData();
    else
        LoadSavedData(*text);
}

void KvCharacterManager::LoadSavedData(const std::string& text) {
    // The whole text is checked before anything of it is applied: a restore that stopped half way would
    // leave some characters restored and others at their designed flags.
    std::optional<std::vector<KvCharacterSavableData>> records;
    // Stays empty as long as the text is good; each check below fills it, and one test then
    // decides for the whole text.
    std::string fault;
    try {
        records = KvJsonHelper::FromJson<KvCharacterSavableData>(text);
        if (!records)
            fault = "it has no \"items\"";
    } catch (const Engine::JsonError& error) {
        fault = error.what();
    }
    // Stops at the first bad record and names it by its zero-based index: if the second of three
    // lacks its addons, the fault is items[1] has no "addons".
    if (records)
        for (std::size_t i = 0; i < records->size() && fault.empty(); ++i)
            if (!(*records)[i].addons)
                fault = "items[" + std::to_string(i) + "] has no \"addons\"";
    if (!fault.empty()) {
        Engine::Log::Error(Engine::Format(UnreadableSaveLine, fault, text), this);
        // The stored text stays as it is, so a later version that can read it still finds it.
        SyncData(false);
        return;
    }
    // A character without a record keeps its flags. A record whose Id matches no character is
    // passed over, and the save made by SyncData below no longer contains it. With several records
    // for one Id, the last one decides the character's own flags.
    for (const CharacterPtr& character : _charactersData)
        for (const KvCharacterSavableData& record : *records)
            if (record.Id == character->Id())
                Restore(*character, record);
    SyncData();
}

void KvCharacterManager::SyncData(bool writeStore) {
    // Returning here leaves the store untouched, so a folder path that yields no characters does
    // not replace an existing save with an empty list. RefreshUI is not raised either.
    if (_charactersData.empty()) {
        if (EditorLogs())
            Engine::Log::Error(std::string(NoCharactersDataLine) + charactersDataPath, this);
        return;
    }
    // The fallback comes before the records, so the save it makes already shows the selection.
    const bool anySelected = std::any_of(_charactersData.begin(), _charactersData.end(),
                                         [](const CharacterPtr& c) { return c->IsSelected(); });
    if (!anySelected) {
        _charactersData.front()->SetIsSelected(true);
        _charactersData.front()->SetIsLocked(false);
    }
    bool found = false;
    std::vector<KvCharacterSavableData> records;
    records.reserve(_charactersData.size());
    for (const CharacterPtr& character : _charactersData) {
        // The first flagged character in set order wins and the rest are cleared. With A, B and C,
        // where B and C are flagged, B is unlocked and becomes _selectedPlayerData, and C loses
        // its flag.
        if (character->IsSelected() && !found) {
            character->SetIsLocked(false);
            _selectedPlayerData = character;
            found = true;
        } else {
            character->SetIsSelected(false);
        }
        // Taken after this character's flags are settled, so the text never holds two selected
        // characters.
        records.push_back(SavableOf(*character));
    }
    const std::string text = KvJsonHelper::ToJson(records);
    if (writeStore)
        SetCharactersData(text);
    // Raised after the store and _selectedPlayerData are up to date, so a view that reads them
    // while redrawing gets the settled state.
    KvCharacterManagerEvent::RefreshUI();
    if (writeStore && EditorLogs())
        Engine::Log::Info(std::string(DataSyncedLine) + text, this);
}

// ---- commands ----

void KvCharacterManager::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (!IsInstance())
        return;
    switch (kvEvent.Event) {
    case KvCharacterManagerEvents::LoadCharacter:
        if (kvEvent.CharacterData) {
            LoadCharacter(kvEvent.CharacterData, kvEvent.AutoSelect);
        } else {
            // With no character named, the previewed one is loaded again, or else the selected
            // one. LoadData runs only when neither is known. If the set is empty the target stays
            // null, and LoadCharacter then just refreshes the views.
            CharacterPtr target = _loadedCharacterData;
            if (!target) {
                if (!_selectedPlayerData)
                    LoadData();
                target = _selectedPlayerData;
            }
            LoadCharacter(target, kvEvent.AutoSelect);
        }
        break;
    case KvCharacterManagerEvents::SelectCharacter:
        if (kvEvent.CharacterData)
            SelectCharacter(kvEvent.CharacterData);
        else
            SelectCharacter();
        break;
    case KvCharacterManagerEvents::LoadAddon:
        // A load that names no addon is dropped, so it cannot clear the addon being previewed.
        if (kvEvent.CharacterAddon)
            LoadCharacterAddon(kvEvent.CharacterAddon, kvEvent.AutoSelect);
        break;
    case KvCharacterManagerEvents::SelectAddon:
        if (kvEvent.CharacterAddon)
            SelectCharacterAddon(kvEvent.CharacterAddon);
        else
            SelectCharacterAddon();
        break;
    case KvCharacterManagerEvents::UnlockCharacter:
        if (kvEvent.CharacterData)
            UnlockCharacter(kvEvent.CharacterData, kvEvent.AutoSelect);
        else
            UnlockCharacter(kvEvent.AutoSelect);
        break;
    case KvCharacterManagerEvents::UnlockAddon:
        if (kvEvent.CharacterAddon)
            UnlockCharacterAddon(kvEvent.CharacterAddon, kvEvent.AutoSelect);
        else
            UnlockCharacterAddon(kvEvent.AutoSelect);
        break;
    case KvCharacterManagerEvents::SyncData:
        SyncData();
        break;
    // Meant for the views. SyncData raises it, so answering it here with another sync would go
    // round without end.
    case KvCharacterManagerEvents::RefreshUI:
        break;
    case KvCharacterManagerEvents::LoadData:
        LoadData();
        break;
    case KvCharacterManagerEvents::LoadAddonData:
        LoadAddonData(kvEvent.AddonType);
        break;
    }
}

void KvCharacterManager::OnKvEvent(KvUIButtonEvent kvEvent) {
    if (!IsInstance())
        return;
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (!button)
        return;
    // Each branch raises a command record instead of calling the method, so a press takes the same
    // path as a command sent from code. A button of an unrelated type fails every cast and does
    // nothing.
    if (auto* load = dynamic_cast<KvLoadCharacterButton*>(button)) {
        KvCharacterManagerEvent::LoadCharacter(load->CharacterDataToLoad, load->AutoSelectIfUnlocked);
    } else if (auto* select = dynamic_cast<KvSelectCharacterButton*>(button)) {
        // Confirming a character ends whatever addon was being tried on.
        _loadedCharacterAddon = nullptr;
        if (select->CharacterDataToSelect)
            KvCharacterManagerEvent::SelectCharacter(select->CharacterDataToSelect);
        else
            KvCharacterManagerEvent::SelectCharacter();
    } else if (auto* buyCharacter = dynamic_cast<KvCharacterBuyButton*>(button)) {
        if (buyCharacter->CharacterToBuy)
            KvCharacterManagerEvent::UnlockCharacter(buyCharacter->CharacterToBuy,
                                                     buyCharacter->AutoSelectOnUnlock);
        else
            KvCharacterManagerEvent::UnlockCharacter(buyCharacter->AutoSelectOnUnlock);
    } else if (auto* buyAddon = dynamic_cast<KvCharacterAddonBuyButton*>(button)) {
        if (buyAddon->CharacterAddonToBuy)
            KvCharacterManagerEvent::UnlockAddon(buyAddon->CharacterAddonToBuy, buyAddon->AutoSelectOnUnlock);
        else
            KvCharacterManagerEvent::UnlockAddon(buyAddon->AutoSelectOnUnlock);
    } else if (auto* loadAddon = dynamic_cast<KvLoadCharacterAddonButton*>(button)) {
        KvCharacterManagerEvent::LoadAddon(loadAddon->CharacterAddonDataToLoad,
                                           loadAddon->AutoSelectIfUnlocked);
    } else if (auto* selectAddon = dynamic_cast<KvSelectCharacterAddonButton*>(button)) {
        if (selectAddon->CharacterAddonDataToSelect)
            KvCharacterManagerEvent::SelectAddon(selectAddon->CharacterAddonDataToSelect);
        else
            KvCharacterManagerEvent::SelectAddon();
    }
}

void KvCharacterManager::LoadCharacter(const CharacterPtr& character, bool selectIfUnlocked) {
    _loadedCharacterData = character;
    // The SelectCharacter command names no character and works on the loaded one, which is why the
    // reference is set first. On that path SyncData refreshes the views; a locked or null
    // character is only previewed, so the refresh is raised here.
    if (selectIfUnlocked && character && !character->IsLocked())
        KvCharacterManagerEvent::SelectCharacter();
    else
        KvCharacterManagerEvent::RefreshUI();
    if (character && EditorLogs())
        Engine::Log::Info(Engine::Format(LoadedCharacterLine, character->Id()), this);
}

// Needs a loaded character, which both callers ensure. Ids are compared, so characters that share
// one are all flagged and SyncData keeps the first. A loaded character whose Id is not in the set
// flags nobody, and SyncData falls back to the first of the set.
void KvCharacterManager::MarkLoadedAsSelected() {
    for (const CharacterPtr& character : _charactersData)
        character->SetIsSelected(character->Id() == _loadedCharacterData->Id());
}

void KvCharacterManager::SelectCharacter() {
    if (!_loadedCharacterData)
        return;
    // SyncData unlocks the selected character, so selecting a locked one would give it away.
    if (_loadedCharacterData->IsLocked()) {
        if (EditorLogs())
            Engine::Log::Info(Engine::Format(LockedCharacterLine, _loadedCharacterData->Id()), this);
        return;
    }
    // The flags go first, because SyncData reads them to find the selected character.
    MarkLoadedAsSelected();
    SyncData();
    if (EditorLogs() && _selectedPlayerData)
        Engine::Log::Info(Engine::Format(SelectedPlayerIdLine, _selectedPlayerData->Id()), this);
}

void KvCharacterManager::SelectCharacter(const CharacterPtr& character) {
    if (!character)
        return;
    // Tested before the load, so a refused character does not replace the one being previewed.
    if (character->IsLocked()) {
        if (EditorLogs())
            Engine::Log::Info(Engine::Format(LockedCharacterLine, character->Id()), this);
        return;
    }
    // Passing false keeps LoadCharacter from raising the select command, which would select and
    // save a second time.
    LoadCharacter(character, false);
    MarkLoadedAsSelected();
    SyncData();
    if (EditorLogs() && _selectedPlayerData)
        Engine::Log::Info(Engine::Format(SelectedPlayerLine, _selectedPlayerData->Id()), this);
}

void KvCharacterManager::UnlockCharacter(bool selectOnUnlock) {
    if (!_loadedCharacterData)
        return;
    _loadedCharacterData->SetIsLocked(false);
    // SelectCharacter saves through SyncData itself, so the unlock reaches the store on either
    // path.
    if (selectOnUnlock)
        SelectCharacter();
    else
        SyncData();
}

// Expects a character; the dispatch calls it only with one and uses the other overload when none
// is named. A plain unlock leaves the preview as it was, while selecting also loads the character.
void KvCharacterManager::UnlockCharacter(const CharacterPtr& character, bool selectOnUnlock) {
    character->SetIsLocked(false);
    if (selectOnUnlock)
        SelectCharacter(character);
    else
        SyncData();
}

void KvCharacterManager::LoadCharacterAddon(const AddonPtr& addon, bool selectIfUnlocked) {
    _loadedCharacterAddon = addon;
    // Raised before any selection, because SelectCharacterAddon may refuse the addon and then
    // raises nothing, and the views would miss the new preview.
    KvCharacterManagerEvent::RefreshUI();
    if (addon && EditorLogs())
        Engine::Log::Info(Engine::Format(AddonLoadedLine, addon->Id(), addon->AddonType()), this);
    if (selectIfUnlocked && addon && !addon->IsLocked())
        SelectCharacterAddon();
}

void KvCharacterManager::SelectCharacterAddon() {
    if (_loadedCharacterAddon) {
        // A copy: the selection's redraws may run commands that load another addon.
        const AddonPtr addon = _loadedCharacterAddon;
        SelectCharacterAddon(addon);
    } else if (EditorLogs()) {
        Engine::Log::Info(NoAddonLoadedLine, this);
    }
}

// Refuses without saving when no character is loaded, when the loaded one has no addon of this
// kind, or when the addon is locked. The unlock methods rely on that false to know that they must
// save themselves.
bool KvCharacterManager::SelectCharacterAddon(const AddonPtr& addon) {
    if (!_loadedCharacterData) {
        if (EditorLogs())
            Engine::Log::Info(NoCharacterLoadedLine, this);
        return false;
    }
    if (!addon || !_loadedCharacterData->Contains(addon->AddonType()))
        return false;
    if (addon->IsLocked()) {
        if (EditorLogs())
            Engine::Log::Info(Engine::Format(LockedAddonLine, addon->Id(), addon->AddonType()), this);
        return false;
    }
    _loadedCharacterData->SelectAddon(addon.get());
    SyncData();
    if (EditorLogs())
        Engine::Log::Info(Engine::Format(SelectedAddonLine, addon->Id(), addon->AddonType()), this);
    return true;
}

void KvCharacterManager::UnlockCharacterAddon(bool selectOnUnlock) {
    if (!_loadedCharacterAddon)
        return;
    const AddonPtr addon = _loadedCharacterAddon;
    // Sets the flag on the addon itself, while the overload that takes an addon goes through the
    // characters that list it.
    addon->SetIsLocked(false);
    // The unlock is saved even when the selection does nothing: the price is already paid.
    if (!(selectOnUnlock && SelectCharacterAddon(addon)))
        SyncData();
}

void KvCharacterManager::UnlockCharacterAddon(const AddonPtr& addon, bool autoSelectOnUnlock) {
    // A universal addon is unlocked through every character of the set that lists it, any other
    // only through its owner, and only if the owner lists it.
    if (addon->IsUniversal()) {
        for (const CharacterPtr& character : _charactersData)
            if (character->Contains(addon.get()))
                character->UnlockAddon(addon.get());
    } else if (const CharacterPtr owner = addon->Character(); owner && owner->Contains(addon.get())) {
        owner->UnlockAddon(addon.get());
    } else if (EditorLogs()) {
        Engine::Log::Error(Engine::Format(NoOwnerLine, addon->Id(), addon->AddonType()), this);
    }
    // Reached even when no owner was found: an addon that is still locked is refused by
    // SelectCharacterAddon, and SyncData then saves the flags as they stand.
    if (!(autoSelectOnUnlock && SelectCharacterAddon(addon)))
        SyncData();
}

// Previews the addon of this kind that the loaded character wears, and settles on one first when
// none is worn.
void KvCharacterManager::LoadAddonData(KvCharacterAddonsType kind) {
    if (!_loadedCharacterData)
        return;
    // A local list that shares ownership of the addons, so the reference to its first element
    // below stays valid while the unlock and its redraws run.
    const std::vector<AddonPtr> addons = _loadedCharacterData->GetCharacterAddons(kind);
    if (addons.empty()) {
        if (EditorLogs())
            Engine::Log::Info(Engine::Format(NoAddonOfTypeLine, kind, _loadedCharacterData->Id()), this);
        return;
    }
    for (const AddonPtr& addon : addons) {
        if (addon->IsSelected()) {
            // The addon is already selected, so false avoids a needless second selection and save.
            LoadCharacterAddon(addon, false);
            return;
        }
    }
    // Each kind always has one worn: with none selected the first is worn, bought free when locked.
    // The unlock comes first, so a first addon that cannot be unlocked is never worn locked.
    const AddonPtr& first = addons.front();
    // With hats 4 (locked) and 7 (unlocked) and neither selected, hat 4 is unlocked, selected and
    // saved; hat 7 is not considered, although it was free to wear.
    if (first->IsLocked()) {
        UnlockCharacterAddon(first, true);
    } else {
        _loadedCharacterData->SelectAddon(first.get());
        SyncData();
    }
    // Comes last on both paths, so the refresh it raises shows the preview together with the saved
    // flags.
    LoadCharacterAddon(first, false);
}
