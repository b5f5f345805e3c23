/*
 * Draws one quest into a row and answers the presses of that row's own buttons. SetQuest comes
 * first and shares the quest with the claim button; UpdateUI then refreshes each part from the
 * quest's current state. The row does not watch the quest, so later changes show only when an
 * update method is called again. While enabled it listens for button events: a claim goes through
 * the quest manager, and a go press closes the panel through KvQuestUIManager.
 */
#include "toolkit/systems/quest_system/KvQuestUI.h"

#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"
#include "toolkit/systems/quest_system/KvQuestPanel.h"
#include "toolkit/systems/quest_system/KvQuestUIManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

namespace Korvane::Systems::Quest {

void KvQuestUI::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvQuestUI::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvQuestUI::SetQuest(std::shared_ptr<KvQuestSo> value) {
    quest = std::move(value);
    if (KvQuestClaimButton* claim = claimButton.Get())
        claim->SetQuest(quest);
}

bool KvQuestUI::HasQuest() {
    if (quest)
        return true;
    Engine::Log::Error("KvQuestUI: " + ToString() + " has no quest to show", this);
    return false;
}

// Logs a missing quest once for the whole refresh. The single update methods are public too, so
// they check again for themselves, silently.
void KvQuestUI::UpdateUI() {
    if (!HasQuest())
        return;
    UpdateTitle();
    UpdateIcon();
    UpdateDescription();
    UpdateObjectives();
    UpdateProgress();
    UpdateButtons();
    UpdateRewards();
}

void KvQuestUI::UpdateTitle() {
    if (Engine::Text* label = title.Get(); label && quest)
        label->SetText(quest->title);
}

void KvQuestUI::UpdateDescription() {
    if (Engine::Text* label = description.Get(); label && quest)
        label->SetText(quest->description);
}

// With an empty icon name the image keeps the sprite it already has.
void KvQuestUI::UpdateIcon() {
    if (Engine::Image* image = icon.Get(); image && quest && !quest->icon.empty())
        image->SetSprite(quest->icon);
}

void KvQuestUI::UpdateObjectives() {
    if (!quest)
        return;
    const std::vector<std::shared_ptr<KvQuestObjectiveSo>> questObjectives = quest->Objectives();
    // Slots and objectives are paired by position up to the shorter list: with 3 slots and 5
    // objectives the first 3 are shown. Slots beyond the last objective are left untouched.
    for (std::size_t i = 0; i < objectives.size() && i < questObjectives.size(); ++i) {
        const KvQuestObjectiveSo& objective = *questObjectives[i];
        objectives[i].SetText(objective.objectiveDescription);
        // A finished objective reads as full even when its tracker never reported the last step.
        objectives[i].UpdateProgress(objective.isCompleted ? 1.0f : objective.currentProgress);
        objectives[i].UpdateIcon(objective.isCompleted);
    }
}

void KvQuestUI::UpdateProgress() {
    Engine::Image* slider = progressSlider.Get();
    if (!slider || !quest)
        return;
    const std::vector<std::shared_ptr<KvQuestObjectiveSo>> questObjectives = quest->Objectives();
    float sum = 0.0f;
    for (const std::shared_ptr<KvQuestObjectiveSo>& objective : questObjectives)
        sum += objective->currentProgress;
    // Two objectives at 1.0 and 0.5 fill the bar to 0.75. The empty case is kept apart because 0 /
    // 0 would give NaN.
    slider->SetFillAmount(questObjectives.empty() ? 0.0f : sum / static_cast<float>(questObjectives.size()));
}

void KvQuestUI::UpdateButtons() {
    if (!quest)
        return;
    KvQuestClaimButton* claim = claimButton.Get();
    KvQuestGoButton* go = goButton.Get();
    // Both buttons are needed before either is changed, so the row never ends up with only half of
    // the switch made.
    if (!claim || !go) {
        Engine::Log::Error("KvQuestUI: " + ToString() + " lacks its " + (claim ? "go" : "claim") +
                               " button; the buttons are not updated",
                           this);
        return;
    }
    if (quest->isComplete) {
        claim->EnableButton(true);
        // Claim stays enabled after the quest is claimed but is no longer activated.
        claim->ActivateButton(!quest->isClaimed);
        go->EnableButton(false);
    } else {
        claim->EnableButton(false);
        go->EnableButton(true);
        go->ActivateButton(true);
    }
}

// Shows or hides one kind of reward. The holder is switched before the label is looked at, so a
// missing label is logged only when there is a reward to show, and the holder is still on.
void KvQuestUI::ShowReward(Engine::GameObject* holder, KvCostText* text, bool has, int sum,
                           const char* kind) {
    if (!holder) {
        Engine::Log::Error(std::string("KvQuestUI: ") + ToString() + " has no " + kind + " reward holder",
                           this);
        return;
    }
    holder->SetActive(has);
    if (!has)
        return;
    if (text)
        text->SetText(sum, true);
    else
        Engine::Log::Error(std::string("KvQuestUI: ") + ToString() + " has no " + kind + " reward label",
                           this);
}

void KvQuestUI::UpdateRewards() {
    if (!quest)
        return;
    const bool hasPoints = quest->HasPointsReward();
    // The sum is asked for only when there is such a reward; otherwise 0 is passed, which
    // ShowReward does not display.
    const int points = hasPoints ? quest->GetPointsRewardsValue() : 0;
    if (hasPoints)
        Engine::Log::Info(std::to_string(points));
    ShowReward(pointsRewardHolder.Get(), pointsRewardText.Get(), hasPoints, points, "points");
    const bool hasGems = quest->HasGemsReward();
    ShowReward(gemsRewardHolder.Get(), gemsRewardText.Get(), hasGems,
               hasGems ? quest->GetGemsRewardsValue() : 0, "gems");
}

// Tells the button's kind by cast, then compares pointers with the row's own button, since a claim
// press in another row arrives here as well. Buttons of other kinds match neither cast and are
// ignored.
void KvQuestUI::OnKvEvent(KvUIButtonEvent kvEvent) {
    KvUIButton* button = kvEvent.ButtonType.Get();
    if (!button)
        return;
    if (auto* claim = dynamic_cast<KvQuestClaimButton*>(button)) {
        KvQuestClaimButton* own = claimButton.Get();
        // An inactive or disabled button does not count, even if it is this row's own.
        if (own != claim || !own->IsActiveAndEnabled())
            return;
        KvQuestManager::Instance()->Claim(quest);
        // Read again from the quest's flags, so the buttons follow what the manager did rather
        // than assuming the claim went through.
        UpdateButtons();
        return;
    }
    if (auto* go = dynamic_cast<KvQuestGoButton*>(button)) {
        KvQuestGoButton* own = goButton.Get();
        if (own != go || !own->IsActiveAndEnabled())
            return;
        KvQuestUIManager* manager = KvQuestUIManager::Instance();
        if (!manager) {
            Engine::Log::Error("KvQuestUI: the go button of " + ToString() +
                                   " has no quest interface manager in the scene; the panel stays open",
                               this);
            return;
        }
        // The panel is read directly instead of through DisableQuestPanel, so the error can name
        // what the go button wanted.
        if (KvQuestPanel* panel = manager->questPanel.Get())
            panel->DisablePanel();
        else
            Engine::Log::Error("KvQuestUIManager: " + manager->ToString() + " has no quest panel to close",
                               manager);
    }
}

} // namespace Korvane::Systems::Quest
