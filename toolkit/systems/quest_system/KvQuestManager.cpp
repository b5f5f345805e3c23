/*
 * Moves state between the quest objects, the list of active quests and one stored JSON text. Awake
 * runs Init, which reads the stored state into totalQuests and then gives the quests marked
 * active. Giving, removing, completing an objective and claiming change the quest first and then
 * save. A save rebuilds the whole text from totalQuests, so a quest found only in activeQuests is
 * not stored.
 */
#include "toolkit/systems/quest_system/KvQuestManager.h"

#include "toolkit/shared/data/KvJsonHelper.h"
#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/systems/quest_system/KvQuestData.h"
#include "toolkit/systems/quest_system/KvQuestManagerEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"

#include <algorithm>
#include <set>

namespace Korvane::Systems::Quest {

std::string KvQuestManager::QuestKey() {
    return Engine::Application::Identifier() + std::string(KvConstants::KvData::KvPrefs::Quest);
}

void KvQuestManager::Awake() {
    KvPersistentSingleton::Awake();
    // A second copy is on its way out; the quests belong to the kept one.
    if (Instance() != this)
        return;
    Init();
}

// The order matters: the quests must be loaded before the stored state can be copied into them,
// and that state must be in place before the loop below reads isActive.
void KvQuestManager::Init() {
    _initialising = true;
    if (autoLoadQuests)
        totalQuests = Engine::Assets::LoadAll<KvQuestSo>(questPath);
    ReportDuplicateIds();
    const std::string stored = Engine::Prefs::GetString(QuestKey());
    // Nothing is stored yet, so the quests' own state becomes the first save.
    if (stored.empty()) {
        SaveQuestsInfoFromAssets();
    } else {
        LoadQuestInfoToAssets();
        // Each AddToActiveQuest below ends in a save, which would overwrite the unreadable text;
        // the hold lasts until that loop is done.
        _holdSaves = _lastLoadFailed;
    }
    // Giving may change the list it walks over.
    const std::vector<std::shared_ptr<KvQuestSo>> quests = totalQuests;
    for (const std::shared_ptr<KvQuestSo>& quest : quests)
        if (quest && quest->isActive)
            AddToActiveQuest(quest);
    _holdSaves = false;
    _initialising = false;
}

void KvQuestManager::ReportDuplicateIds() const {
    std::set<int> seen;
    // The insert fails for an id already seen, so ids 1, 2, 2 give one report and three equal ids
    // give two.
    for (const std::shared_ptr<KvQuestSo>& quest : totalQuests)
        if (quest && !seen.insert(quest->id).second)
            Engine::Log::Error("KvQuestManager: two quests share the id " + std::to_string(quest->id) +
                                   "; the save keeps only the first one's state",
                               this);
}

void KvQuestManager::SaveQuestsInfoFromAssets() {
    // While saves are held nothing is written, but listeners are still told to check again.
    if (_holdSaves) {
        KvQuestManagerEvent::CheckClaimableQuests();
        return;
    }
    std::vector<KvQuestData> data;
    data.reserve(totalQuests.size());
    for (const std::shared_ptr<KvQuestSo>& quest : totalQuests) {
        if (!quest)
            continue;
        std::vector<KvQuestObjectiveData> objectives;
        for (const std::shared_ptr<KvQuestObjectiveSo>& objective : quest->Objectives())
            objectives.emplace_back(objective->id, objective->objectiveDescription, objective->isCompleted,
                                    objective->currentProgress);
        data.emplace_back(quest->id, quest->title, quest->description, quest->isComplete, quest->isClaimed,
                          quest->isActive, std::move(objectives));
    }
    const std::string json = KvJsonHelper::ToJson(data);
    Engine::Prefs::SetString(QuestKey(), json);
    Engine::Log::Info(json);
    KvQuestManagerEvent::CheckClaimableQuests();
}

// The text is parsed in full before any quest is touched, so a failed read leaves the quests
// exactly as they were.
void KvQuestManager::LoadQuestInfoToAssets() {
    _lastLoadFailed = false;
    const std::string stored = Engine::Prefs::GetString(QuestKey());
    std::optional<std::vector<KvQuestData>> saved;
    std::string reason;
    try {
        // Reading can fail in two ways, an empty result or an exception; both leave saved empty
        // and share the error branch below.
        saved = KvJsonHelper::FromJson<KvQuestData>(stored);
        if (!saved)
            reason = "it has no \"items\" member";
    } catch (const Engine::JsonError& error) {
        reason = error.what();
    }
    if (!saved) {
        _lastLoadFailed = true;
        Engine::Log::Error("KvQuestManager: the stored quests under \"" + QuestKey() + "\" cannot be read (" +
                               reason +
                               "); the assets keep their state and the text is kept until the next change",
                           this);
        KvQuestManagerEvent::CheckClaimableQuests();
        return;
    }
    for (const KvQuestData& record : *saved) {
        const auto quest = std::find_if(totalQuests.begin(), totalQuests.end(),
                                        [&](const auto& q) { return q && q->id == record.id; });
        // A record without a matching quest is skipped, and a quest without a record keeps its
        // present state.
        if (quest == totalQuests.end())
            continue;
        (*quest)->isComplete = record.isComplete;
        (*quest)->isClaimed = record.isClaimed;
        (*quest)->isActive = record.isActive;
        const std::vector<std::shared_ptr<KvQuestObjectiveSo>> objectives = (*quest)->Objectives();
        for (const KvQuestObjectiveData& savedObjective : record.objectives) {
            const auto objective = std::find_if(objectives.begin(), objectives.end(),
                                                [&](const auto& o) { return o->id == savedObjective.id; });
            if (objective == objectives.end())
                continue;
            (*objective)->isCompleted = savedObjective.isCompleted;
            (*objective)->currentProgress = savedObjective.currentProgress;
        }
    }
    KvQuestManagerEvent::CheckClaimableQuests();
}

// A quest already in the list is not added again, but its objectives are still told to start
// tracking and the state is saved.
void KvQuestManager::AddToActiveQuest(const std::shared_ptr<KvQuestSo>& quest) {
    if (!quest) {
        Engine::Log::Error("KvQuestManager: no quest to give", this);
        return;
    }
    quest->isActive = true;
    // Listed twice, a quest would get two rows and two claim buttons.
    if (std::find(activeQuests.begin(), activeQuests.end(), quest) == activeQuests.end())
        activeQuests.push_back(quest);
    for (const std::shared_ptr<KvQuestObjectiveSo>& objective : quest->Objectives())
        objective->StartTracking();
    SaveQuestsInfoFromAssets();
}

void KvQuestManager::RemoveFromActiveQuest(const std::shared_ptr<KvQuestSo>& quest) {
    if (!quest)
        return;
    // Flag and tracking are cleared even for a quest that was not in the list.
    quest->isActive = false;
    const auto listed = std::find(activeQuests.begin(), activeQuests.end(), quest);
    if (listed != activeQuests.end())
        activeQuests.erase(listed);
    for (const std::shared_ptr<KvQuestObjectiveSo>& objective : quest->Objectives())
        objective->StopTracking();
    SaveQuestsInfoFromAssets();
}

void KvQuestManager::CompleteObjective(const std::shared_ptr<KvQuestSo>& quest,
                                       const std::shared_ptr<KvQuestObjectiveSo>&) {
    if (!quest)
        return;
    // The caller must have marked its objective completed beforehand, since only the flags are
    // read here. With two of three completed, the quest stays open and the state is just saved. A
    // quest without objectives passes the test, as all_of is true for an empty list.
    const std::vector<std::shared_ptr<KvQuestObjectiveSo>> objectives = quest->Objectives();
    if (std::all_of(objectives.begin(), objectives.end(), [](const auto& o) { return o->isCompleted; }))
        quest->Complete();
    SaveQuestsInfoFromAssets();
}

void KvQuestManager::Claim(const std::shared_ptr<KvQuestSo>& quest) {
    if (!quest || !quest->isComplete || quest->isClaimed)
        return;
    quest->Claim();
    // Saved after the claim, so the stored text includes what claiming changed.
    SaveQuestsInfoFromAssets();
}

// Looks at the given quests only; a complete, unclaimed quest outside activeQuests does not count.
bool KvQuestManager::HasClaimableQuest() const {
    return std::any_of(activeQuests.begin(), activeQuests.end(),
                       [](const auto& q) { return q && q->isComplete && !q->isClaimed; });
}

// Makes no save of its own, so a later run can still read the stored progress back into the reset
// quests.
void KvQuestManager::OnDisable() {
    if (Engine::Application::IsEditor())
        ResetAssets();
}

void KvQuestManager::ResetAssets() {
    for (const std::shared_ptr<KvQuestSo>& quest : totalQuests) {
        if (!quest)
            continue;
        // Reset to true, not false: with no stored text, Init gives just the quests that carry
        // this flag.
        quest->isActive = true;
        quest->isComplete = false;
        quest->isClaimed = false;
        for (const std::shared_ptr<KvQuestObjectiveSo>& objective : quest->Objectives()) {
            objective->isCompleted = false;
            objective->currentProgress = 0.0f;
            objective->StopTracking();
        }
    }
}

} // namespace Korvane::Systems::Quest
