/*
 * Feeds Restart and Home presses from the event bus into the virtual handlers of a lost-level
 * panel. The bus subscription and the two action bindings last from enable to disable, and
 * OnKvEvent picks the action by the button's class. A press is dropped once BeginClose has set the
 * closing flag.
 */
#include "toolkit/shared/result_panels/KvLevelFailedPanelBase.h"

#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

// Unlike the complete panel, the handlers go in before the subscription and come out before it ends.
void KvLevelFailedPanelBase::OnEnable() {
    // A panel can be reused: without this reset, a second showing would ignore its buttons.
    _closing = false;
    KvUIPanel::OnEnable();
    _onRestartButtonPressed.Add(this, &KvLevelFailedPanelBase::RestartButtonPressed);
    _onHomeButtonPressed.Add(this, &KvLevelFailedPanelBase::HomeButtonPressed);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvLevelFailedPanelBase::OnDisable() {
    KvUIPanel::OnDisable();
    _onRestartButtonPressed.Remove(this, &KvLevelFailedPanelBase::RestartButtonPressed);
    _onHomeButtonPressed.Remove(this, &KvLevelFailedPanelBase::HomeButtonPressed);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvLevelFailedPanelBase::OnKvEvent(KvUIButtonEvent kvEvent) {
    KvUIButton* button = kvEvent.ButtonType.Get();
    // The button reference may resolve to null, which is dropped like a press during closing.
    if (!button || _closing)
        return;
    if (dynamic_cast<KvRestartButton*>(button))
        _onRestartButtonPressed.Invoke();
    else if (dynamic_cast<KvHomeButton*>(button))
        _onHomeButtonPressed.Invoke();
}
