// KvGoogleAds: the four format wrappers with the SDK set-up, owned by the ads front, their only caller.
#pragma once

#include "toolkit/ads/google_ads/KvGoogleAppOpenAd.h"
#include "toolkit/ads/google_ads/KvGoogleBannerAd.h"
#include "toolkit/ads/google_ads/KvGoogleInterstitial.h"
#include "toolkit/ads/google_ads/KvGoogleRewarded.h"
#include "toolkit/ads/kv_ads/BannerAdPos.h"

#include <functional>

// Puts the ad formats behind one set of calls, with the inline ones forwarding straight to the
// wrapper that holds that format's ad. The owner has to be set before the first load, since SDK
// callbacks take their copy of it along the way.
class KvGoogleAds {
public:
    KvGoogleBannerAd bannerAd;
    KvGoogleInterstitial interstitialAd;
    KvGoogleRewarded rewardedAd;
    KvGoogleAppOpenAd appOpenAd;
    // Read during Init, so a later change has no effect until Init runs again.
    bool enableSameAppKey = true;

    [[nodiscard]] static float LastSuccessfulInterstitialAdTime() {
        return KvGoogleInterstitial::LastSuccessfulAdTime;
    }

    // Ties every wrapper's SDK callbacks to the owning component's lifetime.
    void SetOwner(Engine::Component* owner);

    void Init();
    void LoadBannerAd() { bannerAd.LoadAd(); }
    void LoadInterstitialAd() { interstitialAd.LoadInterstitialAd(); }
    void LoadRewardedAd() { rewardedAd.LoadRewardedAd(); }
    // False means the ad is only kept; ShowAppOpen is the path that asks for showing on arrival.
    void LoadApOpenAd() { appOpenAd.LoadAd(false); }
    // When no ad can be shown this starts a load instead, so the caller has to ask again later.
    void ShowInterstitialAd() { interstitialAd.ShowAd(); }
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
        rewardedAd.ShowRewardedAd(std::move(onSuccess), std::move(onFail));
    }
    void ShowAppOpen();
    void HideBanner() { bannerAd.Hide(); }
    void ShowBanner() { bannerAd.UnHide(); }
    void ChangeBannerPosition(BannerAdPos position) { bannerAd.ChangeBannerPosition(position); }
    [[nodiscard]] bool IsInterstitialAvailable() const { return interstitialAd.CanShowAd(); }
    [[nodiscard]] bool IsRewardedAvailable() const { return rewardedAd.CanShowAd(); }
};
