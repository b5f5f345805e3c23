// KvGoogleInterstitial: the interstitial wrapper. It holds at most one ad; every close and every failure
// to open starts a new load, and so does a show that finds no ad ready. Load failures are dropped
// without a log and not retried.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ads/InterstitialAd.h"

#include <memory>
#include <string>

class KvGoogleInterstitial {
public:
    // Set per build in the editor; none is committed.
    std::string adUnitId;

    // Scaled game time of the last show; 0 until then.
    static inline float LastSuccessfulAdTime = 0.0f;
    // Raised when an interstitial closes.
    static inline Engine::Event<> OnAdShown;

    void LoadInterstitialAd();
    [[nodiscard]] bool CanShowAd() const;
    void ShowAd();

    void SetOwner(Engine::Component* owner) { _owner = owner; }
    [[nodiscard]] const std::shared_ptr<Services::Ads::InterstitialAd>& HeldAd() const {
        return _interstitialAd;
    }

private:
    void RegisterEventHandlers(Services::Ads::InterstitialAd& ad);

    std::shared_ptr<Services::Ads::InterstitialAd> _interstitialAd;
    Engine::Ref<Engine::Component> _owner;
};
