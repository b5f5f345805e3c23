// KvObjectiveProgressTracker: the contract of the component that watches the game for one objective.
// The toolkit has no concrete tracker: a game derives one per kind of objective, reports progress with
// SaveProgress as it changes and calls Complete when the objective is done.
#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace Korvane::Systems::Quest {

class KvQuestObjectiveSo;

class KvObjectiveProgressTracker : public Engine::Behaviour {
public:
    KvObjectiveProgressTracker() = default;
    explicit KvObjectiveProgressTracker(std::shared_ptr<KvQuestObjectiveSo> objective)
        : _objective(std::move(objective)) {}

    [[nodiscard]] const std::shared_ptr<KvQuestObjectiveSo>& Objective() const { return _objective; }

    // Starts watching what the objective counts.
    virtual void Init() = 0;
    // Stores the objective, then starts watching.
    virtual void SetObjective(std::shared_ptr<KvQuestObjectiveSo> objective);
    // Completes the objective, then removes this tracker's object.
    virtual void Complete();

    // Stores current / total as the objective's progress (0 for a total that is not above 0, which has
    // no fraction to give) and saves the quests.
    void SaveProgress(float current, float total);

protected:
    std::shared_ptr<KvQuestObjectiveSo> _objective;
};

} // namespace Korvane::Systems::Quest
