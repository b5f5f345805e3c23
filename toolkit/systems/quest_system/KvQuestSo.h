// KvQuestSo: one quest as a data asset: its texts and icon, its objectives and rewards (references to
// assets of their own), and its live state. The quest manager changes the state in memory and copies it
// to and from the store; the asset file itself is never written.
#pragma once

#include "toolkit/systems/quest_system/KvRewardRef.h"

#include "engine/core/Event.h"
#include "engine/data/AssetIssue.h"
#include "engine/data/AssetRef.h"
#include "engine/data/JsonField.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Korvane::Systems::Quest {

class KvQuestObjectiveSo;

class KvQuestSo : public std::enable_shared_from_this<KvQuestSo> {
public:
    // Declared, so that reading a file builds the object through it rather than as an aggregate.
    KvQuestSo() = default;

    int id = 0;
    std::string title;
    std::string description;
    // A sprite name; empty when the quest has no icon.
    std::string icon;
    bool isComplete = false;
    bool isClaimed = false;
    bool isActive = false;
    std::vector<Engine::AssetRef<KvQuestObjectiveSo>> objectives;
    std::vector<KvRewardRef> rewardsOnCompletion;

    static inline Engine::Event<std::shared_ptr<KvQuestSo>> OnQuestComplete;

    void Complete();
    // Pays every reward in list order and marks the quest claimed. It trusts its caller: the quest
    // manager's Claim is the guarded way in.
    void Claim();
    [[nodiscard]] bool HasPointsReward() const;
    [[nodiscard]] bool HasGemsReward() const;
    [[nodiscard]] int GetPointsRewardsValue() const;
    [[nodiscard]] int GetGemsRewardsValue() const;

    // The objectives as loaded, in order; one that does not load is left out.
    [[nodiscard]] std::vector<std::shared_ptr<KvQuestObjectiveSo>> Objectives() const;

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"id", &KvQuestSo::id},
                   Engine::JsonField{"title", &KvQuestSo::title},
                   Engine::JsonField{"description", &KvQuestSo::description},
                   Engine::JsonField{"icon", &KvQuestSo::icon},
                   Engine::JsonField{"isComplete", &KvQuestSo::isComplete},
                   Engine::JsonField{"isClaimed", &KvQuestSo::isClaimed},
                   Engine::JsonField{"isActive", &KvQuestSo::isActive},
                   Engine::JsonField{"objectives", &KvQuestSo::objectives},
                   Engine::JsonField{"rewardsOnCompletion", &KvQuestSo::rewardsOnCompletion}};

    // A quest whose objectives or rewards do not all load is refused as a whole, so that nobody is given
    // a quest that cannot be finished or pays less than it shows.
    static std::optional<Engine::AssetIssue> Validate(const KvQuestSo& asset);
};

} // namespace Korvane::Systems::Quest
