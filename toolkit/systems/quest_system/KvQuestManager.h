// KvQuestManager: keeps every quest and the ones given to the player, tracks the objectives of active
// quests, and saves the quests' state as one compact JSON text after every change (under the
// application identifier followed by "KvQuest"), announcing each save and load on the bus.
//
// Claiming is guarded here: only a complete quest that is not yet claimed pays, so a second claim (from
// another row, another button, another caller) pays nothing. A stored text that cannot be read is
// reported and left in place while the manager starts, so it is not lost to a start-up save; the first
// change after that writes a fresh save.
#pragma once

#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"
#include "toolkit/systems/quest_system/KvQuestSo.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Systems::Quest {

class KvQuestManager : public KvPersistentSingleton<KvQuestManager> {
public:
    // In the order they were given; a quest is listed once.
    std::vector<std::shared_ptr<KvQuestSo>> activeQuests;
    std::vector<std::shared_ptr<KvQuestSo>> totalQuests;
    bool autoLoadQuests = false;
    // Quest files only: objectives and rewards belong in sub-folders, which the folder load passes over.
    std::string questPath = "Quests/";

    void Init();
    void SaveQuestsInfoFromAssets();
    void LoadQuestInfoToAssets();
    void AddToActiveQuest(const std::shared_ptr<KvQuestSo>& quest);
    void RemoveFromActiveQuest(const std::shared_ptr<KvQuestSo>& quest);
    // The objective is not used; the quest completes once all of its objectives are completed.
    void CompleteObjective(const std::shared_ptr<KvQuestSo>& quest,
                           const std::shared_ptr<KvQuestObjectiveSo>& objective);
    void Claim(const std::shared_ptr<KvQuestSo>& quest);
    [[nodiscard]] bool HasClaimableQuest() const;

    [[nodiscard]] static std::string QuestKey();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ReportDuplicateIds() const;
    // Editor only: puts the assets back the way a fresh run starts them.
    void ResetAssets();

    bool _initialising = false;
    // Set while Init runs over a stored text it could not read.
    bool _holdSaves = false;
    bool _lastLoadFailed = false;
};

} // namespace Korvane::Systems::Quest
