/*
 * Turns presses of quest panel buttons into opening or closing the panel. While enabled it listens
 * for button events, picks out KvQuestPanelButton by cast and follows the action set on it. The
 * public open and close methods take the same path through Panel, which logs when no panel is set.
 */
#include "toolkit/systems/quest_system/KvQuestUIManager.h"

#include "toolkit/systems/quest_system/KvQuestPanel.h"
#include "toolkit/systems/quest_system/KvQuestPanelButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

namespace Korvane::Systems::Quest {

void KvQuestUIManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvQuestUIManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// Can return null after logging, so callers have to test the result.
KvQuestPanel* KvQuestUIManager::Panel() {
    KvQuestPanel* panel = questPanel.Get();
    if (!panel)
        Engine::Log::Error("KvQuestUIManager: " + ToString() + " has no quest panel; the request is skipped",
                           this);
    return panel;
}

void KvQuestUIManager::OnKvEvent(KvUIButtonEvent kvEvent) {
    // The cast gives null both for a missing button and for one of another kind, so one test
    // covers both.
    auto* button = dynamic_cast<KvQuestPanelButton*>(kvEvent.ButtonType.Get());
    if (!button)
        return;
    switch (button->Action()) {
    case KvQuestPanelButton::ButtonAction::OpenPanel:
        EnableQuestPanel();
        break;
    case KvQuestPanelButton::ButtonAction::ClosePanel:
        DisableQuestPanel();
        break;
    }
}

void KvQuestUIManager::EnableQuestPanel() {
    if (KvQuestPanel* panel = Panel())
        panel->EnablePanel();
}

void KvQuestUIManager::DisableQuestPanel() {
    if (KvQuestPanel* panel = Panel())
        panel->DisablePanel();
}

} // namespace Korvane::Systems::Quest
