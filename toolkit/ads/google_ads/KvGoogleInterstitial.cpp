// The interstitial wrapper: load, show, the reload after close or failure, and its log lines.
#include "toolkit/ads/google_ads/KvGoogleInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"
#include "toolkit/ads/google_ads/KvGoogleAdRequest.h"

using Engine::Log;
using Services::Ads::AdError;
using Services::Ads::InterstitialAd;

// Holds one interstitial at a time and replaces it after use. A load discards the old ad, the
// SDK's callback stores the new one and attaches its handlers, and closing or failing to open
// starts the next load. ShowAd also falls back to a load when nothing can be shown.
void KvGoogleInterstitial::LoadInterstitialAd() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    Log::Info("Loading the interstitial ad.");
    const Services::Ads::AdRequest request = KvGoogleAdRequest::WithKeyword();
    const Engine::Ref<Engine::Component> owner = _owner;
    InterstitialAd::Load(
        adUnitId, request, [this, owner](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            // A failed load ends here without a log line and leaves no ad held; the next ShowAd
            // then starts another load.
            if (!owner || !ad || error)
                return;
            Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
            _interstitialAd = std::move(ad);
            // Goes through the member because ad was moved from on the line before and is now
            // null.
            RegisterEventHandlers(*_interstitialAd);
        });
}

bool KvGoogleInterstitial::CanShowAd() const {
    return _interstitialAd && _interstitialAd->CanShowAd();
}

// One call either shows or loads, never both: an ad loaded from here waits for the next ShowAd.
void KvGoogleInterstitial::ShowAd() {
    if (!CanShowAd()) {
        LoadInterstitialAd();
        return;
    }
    Log::Info("===> Showing interstitial ad.");
    _interstitialAd->Show();
    // Reached only after Show was called; a call that merely started a load leaves the previous
    // time in place.
    LastSuccessfulAdTime = static_cast<float>(Engine::Time::TimeSinceStart());
}

void KvGoogleInterstitial::RegisterEventHandlers(InterstitialAd& ad) {
    const Engine::Ref<Engine::Component> owner = _owner;
    ad.OnAdPaid.Add([owner](Services::Ads::AdValue value) {
        if (owner)
            Log::Info(Engine::Format("Interstitial ad paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    ad.OnAdImpressionRecorded.Add([owner] {
        if (owner)
            Log::Info("Interstitial ad recorded an impression.");
    });
    ad.OnAdClicked.Add([owner] {
        if (owner)
            Log::Info("Interstitial ad was clicked.");
    });
    ad.OnAdFullScreenContentOpened.Add([owner] {
        if (owner)
            Log::Info("Interstitial ad full screen content opened.");
    });
    ad.OnAdFullScreenContentClosed.Add([this, owner] {
        if (!owner)
            return;
        Log::Info("Interstitial ad full screen content closed.");
        // Raised on closing, not on opening, and before the reload, so listeners run while no new
        // request has been made yet.
        OnAdShown.Invoke();
        LoadInterstitialAd();
    });
    // OnAdShown is not raised on this path, so listeners waiting for it hear nothing when the ad
    // fails to open.
    ad.OnAdFullScreenContentFailed.Add([this, owner](AdError error) {
        if (!owner)
            return;
        LoadInterstitialAd();
        Log::Info("Interstitial ad failed to open full screen content with error : " + error.ToString());
    });
}
