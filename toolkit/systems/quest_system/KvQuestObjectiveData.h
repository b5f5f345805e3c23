// KvQuestObjectiveData: the saved state of one objective inside a saved quest.
#pragma once

#include "engine/data/JsonField.h"

#include <string>
#include <tuple>
#include <utility>

// Holds one objective's state in the form written to JSON, nested in its quest's record.
struct KvQuestObjectiveData {
    // Looked up only among the objectives of the matching quest, so two quests may use the same
    // number.
    int id = 0;
    // Saved for reading only; loading does not copy it back.
    std::string objectiveDescription;
    bool isCompleted = false;
    // A fraction when set through the tracker's SaveProgress, so 0.5 means half done.
    float currentProgress = 0.0f;

    KvQuestObjectiveData() = default;
    KvQuestObjectiveData(int id, std::string objectiveDescription, bool isCompleted, float currentProgress)
        : id(id), objectiveDescription(std::move(objectiveDescription)), isCompleted(isCompleted),
          currentProgress(currentProgress) {}

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"id", &KvQuestObjectiveData::id},
                   Engine::JsonField{"objectiveDescription", &KvQuestObjectiveData::objectiveDescription},
                   Engine::JsonField{"isCompleted", &KvQuestObjectiveData::isCompleted},
                   Engine::JsonField{"currentProgress", &KvQuestObjectiveData::currentProgress}};
};
