/*
 * Pays first and announces second, so listeners run after the points were handed over.
 */
#include "toolkit/systems/quest_system/KvPointsReward.h"

#include "toolkit/shared/game_manager/KvGameManager.h"

namespace Korvane::Systems::Quest {

void KvPointsReward::ApplyReward() {
    KvGameManager::AddPoints(points);
    OnGettingPointsReward.Invoke(points);
}

} // namespace Korvane::Systems::Quest
