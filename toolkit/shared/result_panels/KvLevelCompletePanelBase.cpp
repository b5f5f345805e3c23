/*
 * Carries a button press from the event bus to the panel's virtual handlers. Enabling the panel
 * subscribes it and binds one handler to each action; a button event is then matched by its class
 * and invokes the matching action. The closing flag gates that path: a derived panel sets it
 * through BeginClose, and the next enable clears it.
 */
#include "toolkit/shared/result_panels/KvLevelCompletePanelBase.h"

#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvNextButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvLevelCompletePanelBase::OnEnable() {
    _closing = false;
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    _onNextButtonPressed.Add(this, &KvLevelCompletePanelBase::NextButtonPressed);
    _onRestartButtonPressed.Add(this, &KvLevelCompletePanelBase::RestartButtonPressed);
    _onHomeButtonPressed.Add(this, &KvLevelCompletePanelBase::HomeButtonPressed);
}

// Undoes each registration made in OnEnable, so showing the panel again does not bind a handler
// twice.
void KvLevelCompletePanelBase::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _onNextButtonPressed.Remove(this, &KvLevelCompletePanelBase::NextButtonPressed);
    _onRestartButtonPressed.Remove(this, &KvLevelCompletePanelBase::RestartButtonPressed);
    _onHomeButtonPressed.Remove(this, &KvLevelCompletePanelBase::HomeButtonPressed);
}

void KvLevelCompletePanelBase::OnKvEvent(KvUIButtonEvent kvEvent) {
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (!button || _closing)
        return;
    // The casts run in order and the first match wins; a button of another kind falls through and
    // does nothing.
    if (dynamic_cast<KvNextButton*>(button))
        _onNextButtonPressed.Invoke();
    else if (dynamic_cast<KvRestartButton*>(button))
        _onRestartButtonPressed.Invoke();
    else if (dynamic_cast<KvHomeButton*>(button))
        _onHomeButtonPressed.Invoke();
}
