/*
 * Ties a tab button to the event bus for as long as it is active. Two kinds of event arrive: a
 * request to enable or disable, which counts only when it names this button, and a button press,
 * which is compared with this button to set its highlight. The page to open is merely stored here
 * for whoever handles the press.
 */
#include "toolkit/shared/tabs/KvOpenTabButton.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void KvOpenTabButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStartListening<KvOpenTabButtonEvent>(this);
    // A missing highlight is reported at each activation but stops nothing, since the press
    // handler tests for it again.
    if (!selectableObject)
        Engine::Log::Error("KvOpenTabButton: " + ToString() +
                               " has no selectable object; its tab opens but is never highlighted",
                           this);
}

void KvOpenTabButton::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStopListening<KvOpenTabButtonEvent>(this);
}

void KvOpenTabButton::OnKvEvent(KvOpenTabButtonEvent kvEventData) {
    if (kvEventData.ButtonType.Get() != this)
        return;
    switch (kvEventData.Event) {
    case KvOpenTabButtonEvents::Enable:
        EnableButton();
        break;
    case KvOpenTabButtonEvents::Disable:
        DisableButton();
        break;
    }
}

void KvOpenTabButton::SetTabPanelToActivate(KvTabPanel* tabPanel) {
    SetTabPanelToActive(tabPanel);
}

void KvOpenTabButton::OnKvEvent(KvUIButtonEvent kvEventData) {
    // A press of an ordinary button fails the cast and leaves the highlights alone. With tabs A
    // and B, pressing B makes A deselect and B select, each in its own call.
    auto* pressed = dynamic_cast<KvOpenTabButton*>(kvEventData.ButtonType.Get());
    if (!pressed)
        return;
    KvSelectableObject* highlight = selectableObject.Get();
    if (!highlight)
        return;
    if (pressed == this)
        highlight->Select();
    else
        highlight->Deselect();
}
