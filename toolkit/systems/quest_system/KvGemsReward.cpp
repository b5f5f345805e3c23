/*
 * Passes the gem count to the subscribers of the static event.
 */
#include "toolkit/systems/quest_system/KvGemsReward.h"

void KvGemsReward::ApplyReward() {
    OnGettingGemsReward.Invoke(gems);
}
