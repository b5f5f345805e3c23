// The ads front: one-time initialisation, the bus handler and the shown callbacks.
#include "toolkit/ads/kv_ads/KvAds.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvAds::Awake() {
    // Set here rather than in the constructor: a scene builder may replace the wrappers' settings.
    googleAds.SetOwner(this);
    KvPersistentSingleton::Awake();
    // A second copy also initialises before its start step destroys it.
    Init();
}

void KvAds::Init() {
    if (_initialized)
        return;
    googleAds.Init();
    if (_hasBannerAds && autoInitializeBannerAd)
        googleAds.LoadBannerAd();
    googleAds.LoadInterstitialAd();
    googleAds.LoadRewardedAd();
    if (_hasAppOpenAds) {
        googleAds.LoadApOpenAd();
        // Nothing has arrived yet, so this starts a second load that shows its ad on arrival.
        if (autoInitializeAppOpen)
            googleAds.ShowAppOpen();
    }
    _initialized = true;
}

void KvAds::OnEnable() {
    RegisterEvent::KvEventStartListening<KvAdsEvent>(this);
    KvGoogleInterstitial::OnAdShown.Add(this, &KvAds::HandleInterstitialShown);
    KvGoogleRewarded::OnAdShown.Add(this, &KvAds::HandleRewardedShown);
}

void KvAds::OnDisable() {
    RegisterEvent::KvEventStopListening<KvAdsEvent>(this);
    KvGoogleInterstitial::OnAdShown.Remove(this, &KvAds::HandleInterstitialShown);
    KvGoogleRewarded::OnAdShown.Remove(this, &KvAds::HandleRewardedShown);
}

void KvAds::OnKvEvent(KvAdsEvent kvEventData) {
    switch (kvEventData.Event) {
    case KvAdEvents::LoadBanner:
        googleAds.LoadBannerAd();
        break;
    case KvAdEvents::UnHideBanner:
        googleAds.ShowBanner();
        break;
    case KvAdEvents::HideBanner:
        googleAds.HideBanner();
        break;
    case KvAdEvents::ChangeBannerPosition:
        googleAds.ChangeBannerPosition(kvEventData.BannerAdPosition);
        break;
    case KvAdEvents::ShowAppOpen:
        googleAds.ShowAppOpen();
        break;
    case KvAdEvents::ShowInterstitial:
        ShowInterstitial(kvEventData.Placement, kvEventData.IsInGameInterstitial);
        break;
    case KvAdEvents::ShowRewarded:
        ShowRewarded(std::move(kvEventData.OnSuccess), std::move(kvEventData.OnFail), nullptr);
        break;
    default:
        break;
    }
}

void KvAds::ShowInterstitial(Engine::SharedText /*placement*/, bool /*inGameInterstitial*/) {
    Init();
    googleAds.ShowInterstitialAd();
}

void KvAds::ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                         Engine::SharedText /*placement*/) {
    Init();
    googleAds.ShowRewardedAd(std::move(onSuccess), std::move(onFail));
}

bool KvAds::IsRewardedAvailable() const {
    return _initialized && googleAds.IsRewardedAvailable();
}

bool KvAds::IsInterstitialAvailable() const {
    return _initialized && googleAds.IsInterstitialAvailable();
}

void KvAds::HandleInterstitialShown() {
    OnAdShown.Invoke();
    OnInterstitialAdShown.Invoke();
}

void KvAds::HandleRewardedShown() {
    OnAdShown.Invoke();
    OnRewardedAdShown.Invoke();
}
