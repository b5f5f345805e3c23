#include "toolkit/shared/ui/KvUIPanel.h"

#include "engine/core/GameObject.h"

void KvUIPanel::EnablePanel() {
    GetGameObject().SetActive(true);
}

void KvUIPanel::DisablePanel() {
    // The guard keeps an action that closes the panel again from running itself without end.
    if (ActionJustBeforeDisabling && !_runningAction) {
        _runningAction = true;
        auto action = ActionJustBeforeDisabling;
        action();
        _runningAction = false;
    }
    GetGameObject().SetActive(false);
    ActionJustBeforeDisabling = nullptr;
}

void KvUIPanel::Activate(bool state) {
    if (state)
        EnablePanel();
    else
        DisablePanel();
}

void KvUIPanel::OnEnable() {
    onPanelEnable.Invoke();
}
void KvUIPanel::OnDisable() {
    onPanelDisable.Invoke();
}
