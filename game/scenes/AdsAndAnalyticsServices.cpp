// Builds the boot scene's ads, remote-configuration and analytics objects.
#include "game/scenes/AdsAndAnalyticsServices.h"

#include "game/scripts/ads/CabinoraAds.h"
#include "game/scripts/ads/CabinoraInGameInterstitials.h"
#include "game/scripts/ads/CabinoraRemoteConfig.h"

#include "toolkit/sdks_and_analytics/AdjustSdkInitializer.h"
#include "toolkit/sdks_and_analytics/KvFirebaseAnalytics.h"
#include "toolkit/sdks_and_analytics/KvPellamAnalytics.h"
#include "toolkit/sdks_and_analytics/MaxSdkInitializer.h"

#include "engine/core/GameObject.h"

void BuildAdsAndAnalyticsServices() {
    // Analytics first, so the game-start event of the back end goes out before any ad or remote traffic.
    Engine::GameObject::Create("KvFirebaseAnalytics")->AddComponent<KvFirebaseAnalytics>();
    Engine::GameObject::Create("KvPellamAnalytics")->AddComponent<KvPellamAnalytics>();
    Engine::GameObject::Create("AdjustSdkInitializer")->AddComponent<AdjustSdkInitializer>();
    Engine::GameObject::Create("MaxSdkInitializer")->AddComponent<MaxSdkInitializer>();

    // The ads front raises the fetch itself, so the configuration waits for that request.
    auto* remoteConfig =
        Engine::GameObject::Create("CabinoraRemoteConfig")->AddComponent<CabinoraRemoteConfig>();
    remoteConfig->fetchDataIn = KvFirebaseRemoteConfigBase::AutoFetchType::None;

    Engine::GameObject::Create("CabinoraAds")->AddComponent<CabinoraAds>();
    Engine::GameObject::Create("CabinoraInGameInterstitials")->AddComponent<CabinoraInGameInterstitials>();
}
