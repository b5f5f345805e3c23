// KvAdsEvent: a request to the ads front. Each raiser writes the kind and its own fields into the
// shared record and sends a copy; the other fields keep the previous raise's values, and no handler
// reads a field its kind's raiser does not write. Rewarded requests carry their outcome callbacks:
// OnSuccess when the reward is earned, OnFail when no ad could be shown.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/ads/kv_ads/BannerAdPos.h"
#include "toolkit/ads/kv_ads/KvAdEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <functional>

struct KvAdsEvent {
    KvAdEvents Event = KvAdEvents::LoadBanner;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
    bool IsInGameInterstitial = false;
    Engine::SharedText Placement;
    BannerAdPos BannerAdPosition = BannerAdPos::Top;

    static KvAdsEvent _e;

    static void ShowInterstitial(std::function<void()> successCallback, std::function<void()> failCallback,
                                 Engine::SharedText placement, bool inGameInterstitial) {
        _e.Event = KvAdEvents::ShowInterstitial;
        _e.OnSuccess = std::move(successCallback);
        _e.OnFail = std::move(failCallback);
        _e.Placement = std::move(placement);
        _e.IsInGameInterstitial = inGameInterstitial;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

    static void ShowRewarded(std::function<void()> successCallback, std::function<void()> failCallback) {
        _e.Event = KvAdEvents::ShowRewarded;
        _e.OnSuccess = std::move(successCallback);
        _e.OnFail = std::move(failCallback);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

    static void ShowAdOpen() { Raise(KvAdEvents::ShowAppOpen); }
    static void LoadBanner() { Raise(KvAdEvents::LoadBanner); }
    static void ShowBanner() { Raise(KvAdEvents::UnHideBanner); }
    static void HideBanner() { Raise(KvAdEvents::HideBanner); }

    static void ChangeBannerPosition(BannerAdPos bannerAdPos) {
        _e.Event = KvAdEvents::ChangeBannerPosition;
        _e.BannerAdPosition = bannerAdPos;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

private:
    static void Raise(KvAdEvents kind) {
        _e.Event = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvAdsEvent KvAdsEvent::_e{};
