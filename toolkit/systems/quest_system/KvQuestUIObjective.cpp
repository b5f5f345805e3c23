/*
 * Passes text, fill and sprite on to one objective's widgets, skipping without a message a widget
 * that is not there.
 */
#include "toolkit/systems/quest_system/KvQuestUIObjective.h"

namespace Korvane::Systems::Quest {

void KvQuestUIObjective::SetText(const std::string& value) const {
    if (Engine::Text* label = text.Get())
        label->SetText(value);
}

void KvQuestUIObjective::UpdateProgress(float fill) const {
    if (Engine::Image* image = progress.Get())
        image->SetFillAmount(fill);
}

// Either sprite name is passed on as it is, even when empty.
void KvQuestUIObjective::UpdateIcon(bool completed) const {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(completed ? completedSprite : inCompletedSprite);
}

} // namespace Korvane::Systems::Quest
