// Loading rewarded ads through the ads service.
#include "services/ads/RewardedAd.h"

#include "services/ads/AdsService.h"

namespace Services::Ads {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback completion) {
    AdsService::Current().LoadFullScreen<RewardedAd>(AdFormat::Rewarded, adUnitId, request,
                                                     std::move(completion));
}

} // namespace Services::Ads
