// KvQuestManagerEvent: the quest manager's announcement that the quests may have changed, raised after
// every save and every load, so that anything showing a "ready to claim" marker can check again.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace Korvane::Systems::Quest {

enum class KvQuestManagerEvents { CheckClaimableQuests = 0 };

constexpr auto EnumEntries(KvQuestManagerEvents) {
    return std::array{
        std::pair{KvQuestManagerEvents::CheckClaimableQuests, std::string_view{"CheckClaimableQuests"}}};
}

struct KvQuestManagerEvent {
    KvQuestManagerEvents Event = KvQuestManagerEvents::CheckClaimableQuests;

    static KvQuestManagerEvent _e;

    static void CheckClaimableQuests() {
        _e.Event = KvQuestManagerEvents::CheckClaimableQuests;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvQuestManagerEvent KvQuestManagerEvent::_e{};

} // namespace Korvane::Systems::Quest
