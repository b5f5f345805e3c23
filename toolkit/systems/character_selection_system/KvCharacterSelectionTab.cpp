/*
 * Asks the manager to load a character when the tab is enabled, then sets the buy and select
 * buttons on each RefreshUI from the manager's loaded character.
 */
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTab.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Subscribes before raising LoadCharacter, so that a RefreshUI raised in answer finds this tab
// listening.
void KvCharacterSelectionTab::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvTabPanel::OnEnable();
    KvCharacterManagerEvent::LoadCharacter(false);
}

void KvCharacterSelectionTab::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvTabPanel::OnDisable();
}

void KvCharacterSelectionTab::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event == KvCharacterManagerEvents::RefreshUI)
        LoadCharacterData();
}

// Reads the manager, not the event's targets, which may be left over from another command. Without
// a manager or a loaded character both buttons stay as they are.
void KvCharacterSelectionTab::LoadCharacterData() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    const std::shared_ptr<KvCharacterDataSo> loaded = manager ? manager->LoadedCharacterData() : nullptr;
    if (loaded)
        KvCharacterBuyButton::Offer(characterBuyButton.Get(), selectCharacterButton.Get(),
                                    loaded->IsLocked());
}
