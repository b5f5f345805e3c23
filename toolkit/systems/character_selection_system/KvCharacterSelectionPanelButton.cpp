/*
 * Listens for button presses while enabled and, as a toggle, flips OpenPanel on its own press.
 */
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanelButton.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionPanelButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionPanelButton::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionPanelButton::OnKvEvent(KvUIButtonEvent kvEvent) {
    // The identity check keeps another button's press from flipping this one. With ToggleButton
    // unset, OpenPanel keeps its value.
    if (kvEvent.ButtonType.Get() == this && ToggleButton)
        OpenPanel = !OpenPanel;
}
