// KvRewardBase: a reward a quest pays when it is claimed. Rewards are data assets of their own, so one
// reward file can be listed by several quests.
#pragma once

namespace Korvane::Systems::Quest {

class KvRewardBase {
public:
    virtual ~KvRewardBase() = default;
    virtual void ApplyReward() = 0;

protected:
    KvRewardBase() = default;
    KvRewardBase(const KvRewardBase&) = default;
    KvRewardBase& operator=(const KvRewardBase&) = default;
    KvRewardBase(KvRewardBase&&) = default;
    KvRewardBase& operator=(KvRewardBase&&) = default;
};

} // namespace Korvane::Systems::Quest
