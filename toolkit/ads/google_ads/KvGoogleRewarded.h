// KvGoogleRewarded: the rewarded wrapper. A show request ends in exactly one of: its success callback
// when the viewer earns the reward; its failure callback at once when no ad is ready, or later when the
// ad fails to open; nothing when the ad is closed without a reward. Reloads as the interstitial does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <string>

class KvGoogleRewarded {
public:
    // Set per build in the editor; none is committed.
    std::string adUnitId;

    // Raised after each successful load.
    Engine::Event<> OnAdLoad;
    // Raised when a held rewarded ad reports its paid event.
    static inline Engine::Event<> OnAdShown;
    // The failure callback of the latest show request.
    std::function<void()> OnAdFail;

    void LoadRewardedAd();
    [[nodiscard]] bool CanShowAd() const;
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail);

    void SetOwner(Engine::Component* owner) { _owner = owner; }
    [[nodiscard]] const std::shared_ptr<Services::Ads::RewardedAd>& HeldAd() const { return _rewardedAd; }

private:
    void RegisterEventHandlers(Services::Ads::RewardedAd& ad);

    std::shared_ptr<Services::Ads::RewardedAd> _rewardedAd;
    Engine::Ref<Engine::Component> _owner;
};
