// DemoStarTracker: the demo's objective tracker: it counts presses of the demo's star button up to its
// target, reporting each as progress, and completes the objective at the target. It picks up where the
// stored progress left off, so a later run goes on counting.
#pragma once

#include "toolkit/systems/quest_system/KvObjectiveProgressTracker.h"

#include "engine/core/Event.h"

#include <string>

class DemoStarTracker : public Korvane::Systems::Quest::KvObjectiveProgressTracker {
public:
    // Raised by the demo's star button.
    static inline Engine::Action OnStarCollected;

    int target = 3;

    // "StarTracker_3" and the like: one template per target the demo's objectives name.
    static void RegisterTemplate(int target);
    [[nodiscard]] static std::string TemplateName(int target);

    void Init() override;

protected:
    void OnDestroy() override;

private:
    void Collect();

    int _count = 0;
};
