/*
 * Matches the addon tab buttons to the loaded character. A RefreshUI event makes it go through the
 * tab panels, ask the manager about each addon tab's kind and pass the answer to the button that
 * opens a tab of that kind.
 */
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabManager.h"

#include "toolkit/systems/character_selection_system/KvAddonSelectionTab.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionTabManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvTabManager::OnEnable();
}

void KvCharacterSelectionTabManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvTabManager::OnDisable();
}

void KvCharacterSelectionTabManager::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event == KvCharacterManagerEvents::RefreshUI)
        RefreshUI();
}

void KvCharacterSelectionTabManager::RefreshUI() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!manager)
        return;
    // The cast gives null for an unset entry and for a tab that is not an addon tab, so their
    // buttons are left alone. For a Shoes tab, the Shoes button gets true or false by the
    // manager's answer.
    for (const Engine::Ref<KvTabPanel>& entry : tabPanels)
        if (auto* tab = dynamic_cast<KvAddonSelectionTab*>(entry.Get()))
            EnableTabButton(tab->AddonType, manager->IsAvailableInLoadedCharacter(tab->AddonType));
}

// Finds the button through the tab it opens. A button without an addon tab is passed over, and a
// kind that no button opens changes nothing.
void KvCharacterSelectionTabManager::EnableTabButton(KvCharacterAddonsType addonType, bool state) {
    for (const Engine::Ref<KvOpenTabButton>& entry : tabButtons) {
        KvOpenTabButton* button = entry.Get();
        if (!button)
            continue;
        auto* tab = dynamic_cast<KvAddonSelectionTab*>(button->TabPanelToActive());
        if (tab && tab->AddonType == addonType) {
            button->EnableButton(state);
            return;
        }
    }
}
