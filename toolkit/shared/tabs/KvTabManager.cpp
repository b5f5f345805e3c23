/*
 * Keeps a group's pages in step with tab presses heard on the event bus. Activation schedules a
 * press of the default tab, which comes back through the same handler as a player's press and ends
 * in OpenTab. Deactivation stops the listening and cancels the scheduled press.
 */
#include "toolkit/shared/tabs/KvTabManager.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

using Korvane::Tools::Events::RegisterEvent;

void KvTabManager::OnEnable() {
    onPanelEnable.Invoke();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // The call is scheduled under a name because OnDisable cancels it by that same name; the two
    // must stay equal.
    Invoke(std::string(TriggerDefaultActiveButtonCall), defaultActiveButtonTriggerDelay,
           [this] { TriggerDefaultActiveButton(); });
}

void KvTabManager::OnDisable() {
    onPanelDisable.Invoke();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    // A delayed call outlives deactivation here: a group closed before its delay ran out would still
    // press its default tab, and every other open group would follow that press.
    CancelInvoke(std::string(TriggerDefaultActiveButtonCall));
}

void KvTabManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    auto* button = dynamic_cast<KvOpenTabButton*>(kvEventData.ButtonType.Get());
    if (!button)
        return;
    // A tab button without a page is passed over silently, so the error in OpenTab is for callers
    // that hand it null directly.
    if (KvTabPanel* page = button->TabPanelToActive())
        OpenTab(page);
}

void KvTabManager::TriggerDefaultActiveButton() {
    // Raising the event rather than calling OpenTab lets the tab buttons update their highlights
    // too.
    if (KvOpenTabButton* button = defaultActiveButton.Get())
        KvUIButtonEvent::Triggered(button);
}

void KvTabManager::OpenTab(KvTabPanel* tabPanel) {
    if (!tabPanel) {
        Engine::Log::Error("KvTabManager: " + ToString() + " was asked to open no page", this);
        return;
    }
    tabPanel->EnablePanel();
    for (const Engine::Ref<KvTabPanel>& entry : tabPanels) {
        KvTabPanel* page = entry.Get();
        // Unset entries are skipped, and the page just shown is left out so that it is not hidden
        // again. The shown page need not be in the list at all.
        if (page && page != tabPanel)
            page->DisablePanel();
    }
}

void KvTabManager::AssignTabPanels() {
    // Clearing first means a repeated call rebuilds the list instead of doubling it.
    tabPanels.clear();
    for (KvTabPanel* page : GetGameObject().GetComponentsInChildren<KvTabPanel>())
        tabPanels.emplace_back(page);
}

void KvTabManager::AssignTabButtons() {
    tabButtons.clear();
    for (KvOpenTabButton* button : GetGameObject().GetComponentsInChildren<KvOpenTabButton>())
        tabButtons.emplace_back(button);
}
