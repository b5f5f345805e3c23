/*
 * Does all its work in OnEnable by raising a static event, so it needs no reference to the panel.
 */
#include "toolkit/shared/misc/KvEnableCharacterSelectionWindowOnEnable.h"

#include "toolkit/systems/character_selection_system/KvCharacterSelectionUIEvent.h"

void KvEnableCharacterSelectionWindowOnEnable::OnEnable() {
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
}
