// Loading interstitial ads through the ads service.
#include "services/ads/InterstitialAd.h"

#include "services/ads/AdsService.h"

namespace Services::Ads {

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback completion) {
    AdsService::Current().LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, adUnitId, request,
                                                         std::move(completion));
}

} // namespace Services::Ads
