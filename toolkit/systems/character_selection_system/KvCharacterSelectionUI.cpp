/*
 * Turns two kinds of event into opening or closing one panel. A press of a panel button is not
 * acted on directly: it is raised again as a KvCharacterSelectionUIEvent, which comes back to this
 * component's other handler and ends in EnablePanel or DisablePanel. Both subscriptions last as
 * long as the component is enabled.
 */
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUI.h"

#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanelButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionUI::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvCharacterSelectionUIEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvCharacterSelectionUI::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvCharacterSelectionUIEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// Looks the reference up on each call, so a panel assigned later is picked up; while it is unset,
// each request logs an error and does nothing else.
KvCharacterSelectionPanel* KvCharacterSelectionUI::Panel() {
    KvCharacterSelectionPanel* panel = characterSelectionPanel.Get();
    if (!panel)
        Engine::Log::Error("KvCharacterSelectionUI: " + ToString() +
                               " has no character selection panel to open or close",
                           this);
    return panel;
}

void KvCharacterSelectionUI::EnableSelectionPanel() {
    if (KvCharacterSelectionPanel* panel = Panel())
        panel->EnablePanel();
}

void KvCharacterSelectionUI::DisableSelectionPanel() {
    if (KvCharacterSelectionPanel* panel = Panel())
        panel->DisablePanel();
}

void KvCharacterSelectionUI::OnKvEvent(KvCharacterSelectionUIEvent kvEvent) {
    switch (kvEvent.Event) {
    case KvCharacterSelectionUIEvents::Enable:
        EnableSelectionPanel();
        break;
    case KvCharacterSelectionUIEvents::Disable:
        DisableSelectionPanel();
        break;
    }
}

// The cast drops presses of other button types, and a null button with them. OpenPanel is read as
// it stands when the press arrives: true raises Enable, false raises Disable.
void KvCharacterSelectionUI::OnKvEvent(KvUIButtonEvent kvEvent) {
    const auto* button = dynamic_cast<const KvCharacterSelectionPanelButton*>(kvEvent.ButtonType.Get());
    if (!button)
        return;
    if (button->OpenPanel)
        KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    else
        KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
}
