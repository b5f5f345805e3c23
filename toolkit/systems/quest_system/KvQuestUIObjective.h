// KvQuestUIObjective: the parts of one objective row in a quest row: its icon with the two sprites for
// done and not done, its progress fill and its text. Any part may be missing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvane::Systems::Quest {

struct KvQuestUIObjective {
    Engine::Ref<Engine::Image> icon;
    std::string completedSprite;
    std::string inCompletedSprite;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Text> text;

    void SetText(const std::string& value) const;
    void UpdateProgress(float fill) const;
    // Sets the icon only; the fill is the row's progress, set apart.
    void UpdateIcon(bool completed) const;
};

} // namespace Korvane::Systems::Quest
