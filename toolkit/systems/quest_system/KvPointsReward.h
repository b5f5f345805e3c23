// KvPointsReward: pays toolkit points into the game manager's balance.
#pragma once

#include "toolkit/systems/quest_system/KvRewardBase.h"

#include "engine/core/Event.h"
#include "engine/data/JsonField.h"

#include <tuple>

namespace Korvane::Systems::Quest {

class KvPointsReward : public KvRewardBase {
public:
    // Declared, so that reading a file builds the object through it rather than as an aggregate.
    KvPointsReward() = default;

    int points = 0;

    static inline Engine::Event<int> OnGettingPointsReward;

    void ApplyReward() override;

    static constexpr auto Fields = std::tuple{Engine::JsonField{"points", &KvPointsReward::points}};
};

} // namespace Korvane::Systems::Quest
