/*
 * Hands the assigned quest to the quest manager, which activates and saves it; without a quest it
 * only logs an error.
 */
#include "toolkit/systems/quest_system/KvQuestGiver.h"

#include "toolkit/systems/quest_system/KvQuestManager.h"

#include "engine/core/Log.h"

namespace Korvane::Systems::Quest {

void KvQuestGiver::GiveQuest() {
    if (!quest) {
        Engine::Log::Error("KvQuestGiver: " + ToString() + " has no quest to give", this);
        return;
    }
    KvQuestManager::Instance()->AddToActiveQuest(quest);
}

} // namespace Korvane::Systems::Quest
