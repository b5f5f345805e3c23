/*
 * Runs one objective's tracking: starting makes a tracker object from the named template and hands
 * it this objective, stopping destroys that object, and completing marks the objective done and
 * passes the news on. isTracking and _tracker are set and cleared together, and a start that fails
 * changes neither. The objective must be owned by a shared_ptr, because it hands itself out
 * through shared_from_this.
 */
#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"

#include "toolkit/systems/quest_system/KvObjectiveProgressTracker.h"
#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Korvane::Systems::Quest {

std::string KvQuestObjectiveSo::Describe() const {
    return "objective " + std::to_string(id) + " (\"" + objectiveDescription + "\")";
}

void KvQuestObjectiveSo::StartTracking() {
    if (isTracking)
        return;
    if (progressTracker.empty()) {
        Engine::Log::Error("KvQuestObjectiveSo: " + Describe() +
                           " has no progress tracker template; it is not tracked");
        return;
    }
    KvQuestManager* manager = KvQuestManager::Instance();
    Engine::GameObject* instance = Engine::Instantiate(progressTracker, &manager->GetTransform());
    if (!instance) {
        Engine::Log::Error("KvQuestObjectiveSo: " + Describe() + " names the tracker template \"" +
                           progressTracker + "\", which does not exist; it is not tracked");
        return;
    }
    auto* tracker = instance->GetComponent<KvObjectiveProgressTracker>();
    if (!tracker) {
        Engine::Log::Error("KvQuestObjectiveSo: the tracker template \"" + progressTracker + "\" of " +
                           Describe() + " has no progress tracker on its root; it is not tracked");
        // The object was already made under the manager, so a failed start has to remove it again.
        Engine::Destroy(instance);
        return;
    }
    // Both are set before SetObjective, so code running inside that call already finds the
    // objective tracking.
    isTracking = true;
    _tracker = tracker;
    tracker->SetObjective(shared_from_this());
}

void KvQuestObjectiveSo::StopTracking() {
    isTracking = false;
    // The tracker's whole object goes, not just the component. With no tracker, the call only
    // resets the state.
    if (KvObjectiveProgressTracker* tracker = _tracker.Get())
        Engine::Destroy(&tracker->GetGameObject());
    _tracker = nullptr;
}

void KvQuestObjectiveSo::CompleteObjective() {
    // Set first, so the manager and then the listeners see the objective as completed.
    isCompleted = true;
    // Without a quest the manager has nothing to do; asking for it would make one.
    if (const std::shared_ptr<KvQuestSo> owner = quest.Get())
        KvQuestManager::Instance()->CompleteObjective(owner, shared_from_this());
    OnCompletion.Invoke(shared_from_this());
}

} // namespace Korvane::Systems::Quest
