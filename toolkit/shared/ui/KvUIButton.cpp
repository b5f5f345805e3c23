/*
 * ActivateButton leaves the object showing and only changes whether the engine button takes
 * clicks, while EnableButton and DisableButton switch the whole object, so the base class also
 * attaches or detaches its click handler.
 */
#include "toolkit/shared/ui/KvUIButton.h"

#include "engine/core/GameObject.h"
#include "toolkit/tools/event_system/KvEventManager.h"

void KvUIButtonEvent::Triggered(KvUIButton* buttonType) {
    _e.ButtonType = buttonType;
    Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
}

void KvUIButton::ActivateButton(bool state) {
    if (Engine::Button* b = button.Get())
        b->SetInteractable(state);
}

void KvUIButton::EnableButton(bool state) {
    GetGameObject().SetActive(state);
}
void KvUIButton::EnableButton() {
    GetGameObject().SetActive(true);
}
void KvUIButton::DisableButton() {
    GetGameObject().SetActive(false);
}
void KvUIButton::Execute() {
    KvUIButtonEvent::Triggered(this);
}
