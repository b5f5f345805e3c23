// SDK set-up for the ads front and the app-open show-or-load decision.
#include "toolkit/ads/google_ads/KvGoogleAds.h"

#include "engine/core/Log.h"
#include "services/ads/AdsService.h"

// Hands one owner to the four wrappers, starts the SDK and chooses between showing and loading an
// app-open ad. SetOwner must run before the first load, because the wrappers copy the owner handle
// into their callbacks, and a callback holding an empty handle does nothing.
void KvGoogleAds::SetOwner(Engine::Component* owner) {
    bannerAd.SetOwner(owner);
    interstitialAd.SetOwner(owner);
    rewardedAd.SetOwner(owner);
    appOpenAd.SetOwner(owner);
}

void KvGoogleAds::Init() {
    Services::Ads::AdsService& sdk = Services::Ads::AdsService::Current();
    sdk.SetRaiseAdEventsOnMainThread(true);
    Services::Ads::RequestConfiguration configuration;
    configuration.sameAppKeyEnabled = enableSameAppKey;
    sdk.SetRequestConfiguration(configuration);
    // The report only writes log lines, so it needs no owner check.
    sdk.Initialize([](const Services::Ads::InitializationStatus& status) {
        for (const auto& [name, adapter] : status.adapterStatusMap) {
            if (adapter.initializationState == Services::Ads::AdapterState::NotReady)
                Engine::Log::Info("Adapter: " + name + " not ready.");
            else
                Engine::Log::Info("Adapter: " + name + " is initialized.");
        }
    });
}

// With no showable ad held, the load is told to show on arrival, so the ad may appear well after
// this call.
void KvGoogleAds::ShowAppOpen() {
    if (appOpenAd.IsAdAvailable())
        appOpenAd.ShowAppOpenAd();
    else
        appOpenAd.LoadAd(true);
}
