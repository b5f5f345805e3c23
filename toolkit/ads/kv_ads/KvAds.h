// KvAds: the toolkit's ads front. One persistent component owns the format wrappers, initialises the
// SDK and the formats once when it is created, and serves the KvAdsEvent requests of the bus. Game code
// never calls a wrapper; it raises KvAdsEvent and asks IsRewardedAvailable. A game front derives from
// it and overrides ShowInterstitial (pacing) and the start, activation and deactivation steps.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/SharedText.h"
#include "toolkit/ads/google_ads/KvGoogleAds.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <functional>

class KvAds : public KvPersistentSingleton<KvAds>,
              public Korvane::Tools::Events::IKvEventListener<KvAdsEvent> {
public:
    bool autoInitializeBannerAd = true;
    bool autoInitializeAppOpen = true;
    KvGoogleAds googleAds;

    // Offered to users of the toolkit; nothing in the game subscribes.
    static inline Engine::Event<> OnAdShown;
    static inline Engine::Event<> OnInterstitialAdShown;
    static inline Engine::Event<> OnRewardedAdShown;

    [[nodiscard]] bool HasBannerAds() const { return _hasBannerAds; }
    void SetHasBannerAds(bool value) { _hasBannerAds = value; }
    [[nodiscard]] bool HasAppOpenAds() const { return _hasAppOpenAds; }
    void SetHasAppOpenAds(bool value) { _hasAppOpenAds = value; }

    void OnKvEvent(KvAdsEvent kvEventData) override;

    // False until this front has initialised, whatever the SDK holds.
    [[nodiscard]] bool IsRewardedAvailable() const;
    [[nodiscard]] bool IsInterstitialAvailable() const;
    [[nodiscard]] bool Initialized() const { return _initialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Both run the initialisation first if it has not run. The front ignores the placement and the
    // in-game flag; a pacing subclass filters on them.
    virtual void ShowInterstitial(Engine::SharedText placement, bool inGameInterstitial);
    virtual void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail,
                              Engine::SharedText placement);

private:
    void Init();
    void HandleInterstitialShown();
    void HandleRewardedShown();

    bool _hasBannerAds = true;
    bool _hasAppOpenAds = true;
    bool _initialized = false;
};
