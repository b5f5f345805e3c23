// KvQuestPanel: the quest panel. Every opening rebuilds its rows, one per active quest in the order the
// quests were given, from the row template under `content`.
#pragma once

#include "toolkit/shared/ui/KvUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace Korvane::Systems::Quest {

class KvQuestPanel : public KvUIPanel {
public:
    Engine::Ref<Engine::GameObject> content;
    // The name of the row template; its root carries the KvQuestUI.
    std::string questUIPrefab;

    void EnablePanel() override;
};

} // namespace Korvane::Systems::Quest
