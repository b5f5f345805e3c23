// KvQuestGiver: hands its quest to the player when a control bound to GiveQuest is used.
#pragma once

#include "toolkit/systems/quest_system/KvQuestSo.h"

#include "engine/core/Behaviour.h"

#include <memory>

namespace Korvane::Systems::Quest {

class KvQuestGiver : public Engine::Behaviour {
public:
    std::shared_ptr<KvQuestSo> quest;

    void GiveQuest();
};

} // namespace Korvane::Systems::Quest
