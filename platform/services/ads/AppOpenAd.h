// The app-open format stand-in: loaded with the static Load, shown once with Show.
#pragma once

#include "services/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Services::Ads {

class AppOpenAd final : public FullScreenAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    using FullScreenAd::FullScreenAd;

    // The completion arrives on the main thread after the scenario's load latency.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback completion);

    // Opens on a later frame, or raises OnAdFullScreenContentFailed when the ad can't be shown.
    void Show() { StartShow({}); }
};

} // namespace Services::Ads
