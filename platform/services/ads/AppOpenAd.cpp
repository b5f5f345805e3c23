// Loading app-open ads through the ads service.
#include "services/ads/AppOpenAd.h"

#include "services/ads/AdsService.h"

namespace Services::Ads {

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback completion) {
    AdsService::Current().LoadFullScreen<AppOpenAd>(AdFormat::AppOpen, adUnitId, request,
                                                    std::move(completion));
}

} // namespace Services::Ads
