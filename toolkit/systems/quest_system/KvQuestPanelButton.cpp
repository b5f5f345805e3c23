/*
 * Listens for quest manager events while enabled and, on CheckClaimableQuests, sets the claim
 * marker from the manager's current answer. Other events of that type are ignored.
 */
#include "toolkit/systems/quest_system/KvQuestPanelButton.h"

#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Systems::Quest::KvQuestManagerEvent;
using Korvane::Systems::Quest::KvQuestManagerEvents;
using Korvane::Tools::Events::RegisterEvent;

void KvQuestPanelButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<KvQuestManagerEvent>(this);
}

void KvQuestPanelButton::OnDisable() {
    KvUIButton::OnDisable();
    RegisterEvent::KvEventStopListening<KvQuestManagerEvent>(this);
}

void KvQuestPanelButton::OnKvEvent(KvQuestManagerEvent kvEvent) {
    if (kvEvent.Event == KvQuestManagerEvents::CheckClaimableQuests)
        NotificationCheck();
}

// The marker is set to the answer rather than toggled, so repeated checks do no harm and a claimed
// quest can switch it off. Without a marker the manager is not asked.
void KvQuestPanelButton::NotificationCheck() {
    if (Engine::GameObject* marker = claimNotification.Get())
        marker->SetActive(Korvane::Systems::Quest::KvQuestManager::Instance()->HasClaimableQuest());
}
