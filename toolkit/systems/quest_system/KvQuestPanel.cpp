/*
 * Rebuilds the panel's rows on each opening: the old rows are destroyed, then each active quest
 * gets a row made from the template, is handed to it and drawn.
 */
#include "toolkit/systems/quest_system/KvQuestPanel.h"

#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestUI.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Korvane::Systems::Quest {

void KvQuestPanel::EnablePanel() {
    KvUIPanel::EnablePanel();
    Engine::GameObject* holder = content.Get();
    if (!holder) {
        Engine::Log::Error("KvQuestPanel: " + ToString() + " has no content to hold its rows", this);
        return;
    }
    Engine::Transform& rows = holder->GetTransform();
    Engine::Log::Info(std::to_string(rows.ChildCount()));
    // The count is read again on each pass, so the removal has to be immediate; a deferred one
    // would leave the count above zero and the loop running.
    while (rows.ChildCount() > 0)
        Engine::DestroyImmediate(&rows.GetChild(0)->GetGameObject());
    // A copy, so the loop stays valid if the manager's list changes while rows are being made.
    const std::vector<std::shared_ptr<KvQuestSo>> quests = KvQuestManager::Instance()->activeQuests;
    for (const std::shared_ptr<KvQuestSo>& quest : quests) {
        Engine::GameObject* row = Engine::Instantiate(questUIPrefab, &rows);
        if (!row)
            return;
        auto* ui = row->GetComponent<KvQuestUI>();
        if (!ui) {
            Engine::Log::Error("KvQuestPanel: the row template \"" + questUIPrefab + "\" of " + ToString() +
                                   " has no KvQuestUI on its root",
                               this);
            // Removes the unusable row and stops, since the next quests would use the same
            // template; rows already built stay.
            Engine::DestroyImmediate(row);
            return;
        }
        // The quest has to be set before UpdateUI, which otherwise logs an error and draws
        // nothing.
        ui->SetQuest(quest);
        ui->UpdateUI();
    }
}

} // namespace Korvane::Systems::Quest
