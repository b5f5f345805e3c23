// KvQuestObjectiveSo: one objective of a quest as a data asset. While its quest is active a tracker
// made from the objective's template watches the game and reports progress and completion. The back
// reference to the quest is a path, resolved on use, so quest and objective files can name each other.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <memory>
#include <string>
#include <tuple>

namespace Korvane::Systems::Quest {

class KvQuestSo;
class KvObjectiveProgressTracker;

class KvQuestObjectiveSo : public std::enable_shared_from_this<KvQuestObjectiveSo> {
public:
    // Declared, so that reading a file builds the object through it rather than as an aggregate.
    KvQuestObjectiveSo() = default;

    Engine::AssetRef<KvQuestSo> quest;
    int id = 0;
    std::string objectiveDescription;
    bool isCompleted = false;
    // A fraction: the tracker's current amount over its total.
    float currentProgress = 0.0f;
    // The name of the template whose root carries the tracker component.
    std::string progressTracker;

    static inline Engine::Event<std::shared_ptr<KvQuestObjectiveSo>> OnCompletion;

    // Set while a tracker runs; not saved.
    bool isTracking = false;

    // Makes the tracker as a child of the quest manager's object. Without a usable template the objective
    // is reported and stays untracked; the rest of its quest goes on.
    void StartTracking();
    void StopTracking();
    void CompleteObjective();

    [[nodiscard]] KvObjectiveProgressTracker* Tracker() const { return _tracker.Get(); }

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"quest", &KvQuestObjectiveSo::quest},
                   Engine::JsonField{"id", &KvQuestObjectiveSo::id},
                   Engine::JsonField{"objectiveDescription", &KvQuestObjectiveSo::objectiveDescription},
                   Engine::JsonField{"isCompleted", &KvQuestObjectiveSo::isCompleted},
                   Engine::JsonField{"currentProgress", &KvQuestObjectiveSo::currentProgress},
                   Engine::JsonField{"progressTracker", &KvQuestObjectiveSo::progressTracker}};

private:
    [[nodiscard]] std::string Describe() const;

    Engine::Ref<KvObjectiveProgressTracker> _tracker;
};

} // namespace Korvane::Systems::Quest
