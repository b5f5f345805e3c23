// The app-open wrapper: load (optionally showing on arrival), show, the reload after close or failure,
// and its log lines.
#include "toolkit/ads/google_ads/KvGoogleAppOpenAd.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"
#include "toolkit/ads/google_ads/KvGoogleAdRequest.h"

using Engine::Log;
using Services::Ads::AdError;
using Services::Ads::AppOpenAd;

// Keeps at most one app-open ad and moves it through load, show and reload. A load drops the held
// ad, and the SDK's callback stores the new one, whose close and failure events lead back to
// LoadAd. The callbacks test a copied owner handle before they touch the wrapper.
void KvGoogleAppOpenAd::LoadAd(bool show) {
    if (_appOpenAd) {
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    Log::Info("Loading the app open ad.");
    const Services::Ads::AdRequest request = KvGoogleAdRequest::Plain();
    // The callback captures a plain this pointer, so this copy is what tells it whether the
    // wrapper may still be used.
    const Engine::Ref<Engine::Component> owner = _owner;
    AppOpenAd::Load(adUnitId, request,
                    [this, owner, show](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                        if (!owner)
                            return;
                        // Either sign counts as failure. Without an error object the log line
                        // simply ends after the colon, and _appOpenAd stays empty, so
                        // IsAdAvailable keeps answering false.
                        if (!ad || error) {
                            Log::Error("app open ad failed to load an ad with error : " +
                                       (error ? error->ToString() : std::string{}));
                            return;
                        }
                        Log::Info("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
                        _appOpenAd = ad;
                        if (show)
                            ShowAppOpenAd();
                        RegisterEventHandlers(*ad);
                    });
}

bool KvGoogleAppOpenAd::IsAdAvailable() const {
    return _appOpenAd && _appOpenAd->CanShowAd();
}

void KvGoogleAppOpenAd::ShowAppOpenAd() {
    if (!_appOpenAd) {
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    _appOpenAd->Show();
}

// Handlers belong to a single ad object, so each newly loaded ad has to pass through here or its
// closing would not start the next load.
void KvGoogleAppOpenAd::RegisterEventHandlers(AppOpenAd& ad) {
    const Engine::Ref<Engine::Component> owner = _owner;
    ad.OnAdPaid.Add([owner](Services::Ads::AdValue value) {
        if (owner)
            Log::Info(Engine::Format("App open ad paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    ad.OnAdImpressionRecorded.Add([owner] {
        if (owner)
            Log::Info("App open ad recorded an impression.");
    });
    ad.OnAdClicked.Add([owner] {
        if (owner)
            Log::Info("App open ad was clicked.");
    });
    ad.OnAdFullScreenContentOpened.Add([owner] {
        if (owner)
            Log::Info("App open ad full screen content opened.");
    });
    ad.OnAdFullScreenContentClosed.Add([this, owner] {
        if (!owner)
            return;
        Log::Info("App open ad full screen content closed.");
        // False matters here: with true, closing one ad would bring up the next as soon as it
        // loaded, without end.
        LoadAd(false);
    });
    ad.OnAdFullScreenContentFailed.Add([this, owner](AdError error) {
        if (!owner)
            return;
        Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
        LoadAd(false);
    });
}
