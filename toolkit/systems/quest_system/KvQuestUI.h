// KvQuestUI: one row of the quest panel: title, icon, description, objective rows, the overall progress
// bar, the rewards, and the go button (quest not complete) or the claim button (complete). Every row
// hears every button record, so a press counts only for the very buttons of this row.
#pragma once

#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/systems/quest_system/KvQuestClaimButton.h"
#include "toolkit/systems/quest_system/KvQuestGoButton.h"
#include "toolkit/systems/quest_system/KvQuestSo.h"
#include "toolkit/systems/quest_system/KvQuestUIObjective.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace Korvane::Systems::Quest {

class KvQuestUI : public Engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    std::shared_ptr<KvQuestSo> quest;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Image> icon;
    std::vector<KvQuestUIObjective> objectives;
    Engine::Ref<Engine::Image> progressSlider;
    Engine::Ref<KvQuestGoButton> goButton;
    Engine::Ref<KvQuestClaimButton> claimButton;
    Engine::Ref<Engine::GameObject> pointsRewardHolder;
    Engine::Ref<Engine::GameObject> gemsRewardHolder;
    Engine::Ref<KvCostText> pointsRewardText;
    Engine::Ref<KvCostText> gemsRewardText;

    void SetQuest(std::shared_ptr<KvQuestSo> value);
    void UpdateUI();
    void UpdateTitle();
    void UpdateIcon();
    void UpdateDescription();
    void UpdateObjectives();
    // The mean of the objectives' progress; a quest without objectives shows 0.
    void UpdateProgress();
    void UpdateButtons();
    void UpdateRewards();

    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool HasQuest();
    void ShowReward(Engine::GameObject* holder, KvCostText* text, bool has, int sum, const char* kind);
};

} // namespace Korvane::Systems::Quest
