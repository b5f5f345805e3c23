// KvGemsReward: announces gems earned; the toolkit keeps no gem balance, so a game that has one
// subscribes to OnGettingGemsReward.
#pragma once

#include "toolkit/systems/quest_system/KvRewardBase.h"

#include "engine/core/Event.h"
#include "engine/data/JsonField.h"

#include <tuple>

class KvGemsReward : public Korvane::Systems::Quest::KvRewardBase {
public:
    // Declared, so that reading a file builds the object through it rather than as an aggregate.
    KvGemsReward() = default;

    int gems = 0;

    static inline Engine::Event<int> OnGettingGemsReward;

    void ApplyReward() override;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"gems", &KvGemsReward::gems}};
};
