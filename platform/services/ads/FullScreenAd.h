// What the interstitial, rewarded and app-open stand-ins share: a loaded ad that can be shown once,
// until it expires or is destroyed, and the events of its full-screen content. Ads are handed out as
// shared pointers by their format's static Load; events reach an ad only while the game still holds it
// and has not destroyed it (the ad on screen is kept alive by the service until it closes).
#pragma once

#include "engine/core/Event.h"
#include "services/ads/AdTypes.h"
#include "services/scenario/AdsScenario.h"

#include <functional>
#include <memory>
#include <string>

namespace Services::Ads {

class AdsService;

// Only the ads service makes ads: a game gets one from a format's Load.
class AdKey {
    friend class AdsService;
    AdKey() = default;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // What a completed load knows about its ad.
    struct Loaded {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        Scenario::AdFormatScenario scenario;
        ResponseInfo response;
        double loadedAt = 0.0; // real seconds
    };

    FullScreenAd(AdKey, Loaded loaded) : _loaded(std::move(loaded)) {}
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Not yet shown, not destroyed and not expired.
    [[nodiscard]] bool CanShowAd() const;
    // The ad raises nothing more and can't be shown.
    void Destroy() { _destroyed = true; }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    [[nodiscard]] bool IsExpired() const;

    [[nodiscard]] AdFormat Format() const { return _loaded.format; }
    [[nodiscard]] const std::string& AdUnitId() const { return _loaded.adUnitId; }
    [[nodiscard]] const ResponseInfo& GetResponseInfo() const { return _loaded.response; }
    [[nodiscard]] const Scenario::AdFormatScenario& ScenarioAtLoad() const { return _loaded.scenario; }

    Engine::Event<AdValue> OnAdPaid;
    Engine::Event<> OnAdImpressionRecorded;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdFullScreenContentOpened;
    Engine::Event<> OnAdFullScreenContentClosed;
    Engine::Event<AdError> OnAdFullScreenContentFailed;

protected:
    // Hands the ad to the service, which opens it (or fails to) on a later frame.
    void StartShow(std::function<void(const Reward&)> onReward);

private:
    friend class AdsService;

    Loaded _loaded;
    bool _used = false;
    bool _destroyed = false;
};

} // namespace Services::Ads
