// The rewarded wrapper: load, show with the outcome callbacks, the reload policy and its log lines.
#include "toolkit/ads/google_ads/KvGoogleRewarded.h"

#include "engine/core/Log.h"
#include "toolkit/ads/google_ads/KvGoogleAdRequest.h"

using Engine::Log;
using Services::Ads::AdError;
using Services::Ads::RewardedAd;

// Keeps one rewarded ad in stock and replaces it after use. LoadRewardedAd drops the held ad and
// requests another; its arrival callback stores the ad, raises OnAdLoad and attaches the handlers,
// whose close and open-failure branches lead back to LoadRewardedAd. ShowRewardedAd hands the
// success callback to the ad itself but parks the failure callback in OnAdFail, where the
// open-failure handler finds it later. The callbacks test a captured owner reference and do
// nothing once it is gone, so SetOwner has to run before the first load.
void KvGoogleRewarded::LoadRewardedAd() {
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    Log::Info("Loading the rewarded ad.");
    const Services::Ads::AdRequest request = KvGoogleAdRequest::WithKeyword();
    const Engine::Ref<Engine::Component> owner = _owner;
    RewardedAd::Load(adUnitId, request,
                     [this, owner](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                         // A failed load leaves nothing held, so CanShowAd stays false until a
                         // later load succeeds.
                         if (!owner || !ad || error)
                             return;
                         Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                         _rewardedAd = ad;
                         OnAdLoad.Invoke();
                         RegisterEventHandlers(*ad);
                     });
}

bool KvGoogleRewarded::CanShowAd() const {
    return _rewardedAd && _rewardedAd->CanShowAd();
}

void KvGoogleRewarded::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Stored before the readiness test, so each request replaces the previous callback, and an
    // empty onFail clears it.
    OnAdFail = onFail;
    if (CanShowAd()) {
        const Engine::Ref<Engine::Component> owner = _owner;
        _rewardedAd->Show([owner, onSuccess = std::move(onSuccess)](const Services::Ads::Reward&) {
            if (owner && onSuccess)
                onSuccess();
        });
        return;
    }
    // The load is requested before onFail runs, so a replacement is already on its way when the
    // caller hears of the failure.
    LoadRewardedAd();
    if (onFail)
        onFail();
}

void KvGoogleRewarded::RegisterEventHandlers(RewardedAd& ad) {
    const Engine::Ref<Engine::Component> owner = _owner;
    ad.OnAdPaid.Add([owner](Services::Ads::AdValue) {
        if (owner)
            OnAdShown.Invoke();
    });
    ad.OnAdImpressionRecorded.Add([owner] {
        if (owner)
            Log::Info("Rewarded ad recorded an impression.");
    });
    ad.OnAdClicked.Add([owner] {
        if (owner)
            Log::Info("Rewarded ad was clicked.");
    });
    ad.OnAdFullScreenContentOpened.Add([owner] {
        if (owner)
            Log::Info("Rewarded ad full screen content opened.");
    });
    ad.OnAdFullScreenContentClosed.Add([this, owner] {
        if (!owner)
            return;
        Log::Info("Rewarded ad full screen content closed.");
        LoadRewardedAd();
    });
    ad.OnAdFullScreenContentFailed.Add([this, owner](AdError) {
        if (!owner)
            return;
        // Copied first: the callback may raise a new request that replaces it.
        const std::function<void()> onFail = OnAdFail;
        if (onFail)
            onFail();
        LoadRewardedAd();
    });
}
