// The rewarded format stand-in: like an interstitial, but Show takes the callback that receives the
// reward. The scenario decides whether the viewer earns it; an earned reward is delivered after the
// game has resumed, just before the closed event.
#pragma once

#include "services/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Services::Ads {

class RewardedAd final : public FullScreenAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    using RewardCallback = std::function<void(const Reward& reward)>;

    using FullScreenAd::FullScreenAd;

    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback completion);

    void Show(RewardCallback onUserEarnedReward) { StartShow(std::move(onUserEarnedReward)); }
};

} // namespace Services::Ads
