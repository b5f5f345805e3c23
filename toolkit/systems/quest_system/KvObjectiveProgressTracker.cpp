/*
 * Connects a tracker to its objective and to the quest manager's save. Progress is written into
 * the shared objective first, so the save that follows picks it up.
 */
#include "toolkit/systems/quest_system/KvObjectiveProgressTracker.h"

#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Korvane::Systems::Quest {

void KvObjectiveProgressTracker::SetObjective(std::shared_ptr<KvQuestObjectiveSo> objective) {
    // Stored before Init, which may need the objective to know what to watch.
    _objective = std::move(objective);
    Init();
}

void KvObjectiveProgressTracker::Complete() {
    if (_objective)
        _objective->CompleteObjective();
    else
        Engine::Log::Error("KvObjectiveProgressTracker: " + ToString() + " completes without an objective",
                           this);
    // The object goes even when there was no objective to complete.
    Engine::Destroy(&GetGameObject());
}

// Progress is kept as a fraction: 3 of 4 is stored as 0.75.
void KvObjectiveProgressTracker::SaveProgress(float current, float total) {
    if (!_objective) {
        Engine::Log::Error(
            "KvObjectiveProgressTracker: " + ToString() + " has no objective to store progress in", this);
        return;
    }
    // A total of 0 would store NaN, which the store keeps as null and reads back as NaN for good.
    _objective->currentProgress = total > 0.0f ? current / total : 0.0f;
    KvQuestManager::Instance()->SaveQuestsInfoFromAssets();
}

} // namespace Korvane::Systems::Quest
