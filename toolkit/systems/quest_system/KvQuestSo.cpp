/*
 * Holds the quest's state changes and the questions asked about its rewards and objectives.
 * References are resolved anew in each call, and outside Validate those that give nothing are
 * skipped. The reward methods tell the kinds apart by casting to the concrete class, so a new kind
 * needs its own pair of methods to be shown.
 */
#include "toolkit/systems/quest_system/KvQuestSo.h"

#include "toolkit/systems/quest_system/KvGemsReward.h"
#include "toolkit/systems/quest_system/KvPointsReward.h"
#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"

#include "engine/core/Log.h"
#include "engine/util/Numbers.h"

namespace Korvane::Systems::Quest {

void KvQuestSo::Complete() {
    isComplete = true;
    // Raised after the flag is set, so listeners see a complete quest. The quest must be owned by
    // a shared_ptr here.
    OnQuestComplete.Invoke(shared_from_this());
}

void KvQuestSo::Claim() {
    for (const KvRewardRef& ref : rewardsOnCompletion) {
        Engine::Log::Info("Applied");
        if (const std::shared_ptr<KvRewardBase> reward = ref.Get())
            reward->ApplyReward();
    }
    // Set after the loop, so a reward that reads the quest while being applied still finds it
    // unclaimed.
    isClaimed = true;
}

// True for a points reward of 0 too, which the sum alone could not tell from having none.
bool KvQuestSo::HasPointsReward() const {
    for (const KvRewardRef& ref : rewardsOnCompletion)
        if (std::dynamic_pointer_cast<KvPointsReward>(ref.Get()))
            return true;
    return false;
}

bool KvQuestSo::HasGemsReward() const {
    for (const KvRewardRef& ref : rewardsOnCompletion)
        if (std::dynamic_pointer_cast<KvGemsReward>(ref.Get()))
            return true;
    return false;
}

// Only points rewards count: points 50, gems 5 and points 20 give 70.
int KvQuestSo::GetPointsRewardsValue() const {
    int sum = 0;
    for (const KvRewardRef& ref : rewardsOnCompletion)
        if (const auto reward = std::dynamic_pointer_cast<KvPointsReward>(ref.Get()))
            sum = Engine::Numbers::SaturatingAdd(sum, reward->points);
    return sum;
}

int KvQuestSo::GetGemsRewardsValue() const {
    int sum = 0;
    for (const KvRewardRef& ref : rewardsOnCompletion)
        if (const auto reward = std::dynamic_pointer_cast<KvGemsReward>(ref.Get()))
            sum = Engine::Numbers::SaturatingAdd(sum, reward->gems);
    return sum;
}

// Positions can shift against the objectives list: if the second of three does not load, the third
// is at index 1 here.
std::vector<std::shared_ptr<KvQuestObjectiveSo>> KvQuestSo::Objectives() const {
    std::vector<std::shared_ptr<KvQuestObjectiveSo>> loaded;
    loaded.reserve(objectives.size());
    for (const Engine::AssetRef<KvQuestObjectiveSo>& ref : objectives)
        if (std::shared_ptr<KvQuestObjectiveSo> objective = ref.Get())
            loaded.push_back(std::move(objective));
    return loaded;
}

// Reports the first failure only, objectives before rewards, with its zero-based index: a bad
// second objective is named "objectives[1]". Empty lists pass.
std::optional<Engine::AssetIssue> KvQuestSo::Validate(const KvQuestSo& asset) {
    for (std::size_t i = 0; i < asset.objectives.size(); ++i)
        if (!asset.objectives[i].Get())
            return Engine::AssetIssue{"objectives[" + std::to_string(i) + "]",
                                      "no objective asset at \"" + asset.objectives[i].Path() + "\""};
    for (std::size_t i = 0; i < asset.rewardsOnCompletion.size(); ++i)
        if (!asset.rewardsOnCompletion[i].Get())
            return Engine::AssetIssue{"rewardsOnCompletion[" + std::to_string(i) + "]",
                                      "no reward asset at \"" + asset.rewardsOnCompletion[i].Path() + "\""};
    return std::nullopt;
}

} // namespace Korvane::Systems::Quest
