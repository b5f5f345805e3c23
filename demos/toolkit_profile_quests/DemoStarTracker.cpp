/*
 * Registers a template per target; a tracker made from one restores its count in Init, then counts
 * star events until destroyed.
 */
#include "demos/toolkit_profile_quests/DemoStarTracker.h"

#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/util/Numbers.h"

std::string DemoStarTracker::TemplateName(int target) {
    return "StarTracker_" + std::to_string(target);
}

void DemoStarTracker::RegisterTemplate(int target) {
    Engine::Templates::Register(TemplateName(target), [target](Engine::GameObject& root) {
        root.AddComponent<DemoStarTracker>()->target = target;
    });
}

void DemoStarTracker::Init() {
    if (!Objective() || Objective()->isCompleted)
        return;
    // Progress is stored as a fraction, so the count is rebuilt by rounding: 0.3333 of 3 is
    // 0.9999, which must give 1, not 0.
    _count = Engine::Numbers::RoundToInt(Objective()->currentProgress * static_cast<float>(target));
    OnStarCollected.Add(this, &DemoStarTracker::Collect);
}

void DemoStarTracker::OnDestroy() {
    OnStarCollected.Remove(this, &DemoStarTracker::Collect);
}

void DemoStarTracker::Collect() {
    // The tracker stays subscribed after completing, so later presses must stop here.
    if (!Objective() || Objective()->isCompleted)
        return;
    ++_count;
    SaveProgress(static_cast<float>(_count), static_cast<float>(target));
    if (_count >= target)
        Complete();
}
