// KvQuestData: the saved state of one quest. The texts are written for whoever reads the store; loading
// takes back only the flags and the objectives' progress.
#pragma once

#include "toolkit/systems/quest_system/KvQuestObjectiveData.h"

#include "engine/data/JsonField.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Korvane::Systems::Quest {

// Carries one quest's state between the quest objects and the stored JSON. The quest manager fills
// a list of these through the long constructor when it saves, and copies flags and progress back
// to the quest with the same id when it loads.
struct KvQuestData {
    // Loading takes the first quest with this id, so ids must be unique and stay the same between
    // runs.
    int id = 0;
    std::string title;
    std::string description;
    bool isComplete = false;
    bool isClaimed = false;
    bool isActive = false;
    std::vector<KvQuestObjectiveData> objectives;

    // Needed because the constructor below would otherwise suppress the default one.
    KvQuestData() = default;
    KvQuestData(int id, std::string title, std::string description, bool isComplete, bool isClaimed,
                bool isActive, std::vector<KvQuestObjectiveData> objectives)
        : id(id), title(std::move(title)), description(std::move(description)), isComplete(isComplete),
          isClaimed(isClaimed), isActive(isActive), objectives(std::move(objectives)) {}

    // The strings are the names used in the stored text, so renaming one breaks the match with
    // saves already written.
    static constexpr auto Fields = std::tuple{Engine::JsonField{"id", &KvQuestData::id},
                                              Engine::JsonField{"title", &KvQuestData::title},
                                              Engine::JsonField{"description", &KvQuestData::description},
                                              Engine::JsonField{"isComplete", &KvQuestData::isComplete},
                                              Engine::JsonField{"isClaimed", &KvQuestData::isClaimed},
                                              Engine::JsonField{"isActive", &KvQuestData::isActive},
                                              Engine::JsonField{"objectives", &KvQuestData::objectives}};
};

} // namespace Korvane::Systems::Quest
