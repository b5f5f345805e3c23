// Show-once, expiry and destroy rules common to the full-screen formats.
#include "services/ads/FullScreenAd.h"

#include "services/ServiceScheduler.h"
#include "services/ads/AdsService.h"

namespace Services::Ads {

bool FullScreenAd::IsExpired() const {
    return ServiceScheduler::Current().Now() - _loaded.loadedAt >= _loaded.scenario.expirySeconds;
}

bool FullScreenAd::CanShowAd() const {
    return !_used && !_destroyed && !IsExpired();
}

void FullScreenAd::StartShow(std::function<void(const Reward&)> onReward) {
    AdsService::Current().Show(shared_from_this(), std::move(onReward));
}

} // namespace Services::Ads
