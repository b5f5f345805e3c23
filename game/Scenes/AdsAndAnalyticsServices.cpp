// Builds the boot scene's ads, remote-configuration and analytics objects.
#include "Scenes/AdsAndAnalyticsServices.h"

#include "Scripts/CabinoraAds.h"
#include "Scripts/CabinoraInGameInterstitials.h"
#include "Scripts/CabinoraRemoteConfig.h"

#include "Sdks & Analytics/AdjustSdkInitializer.h"
#include "Sdks & Analytics/KvFirebaseAnalytics.h"
#include "Sdks & Analytics/KvPellamAnalytics.h"
#include "Sdks & Analytics/MaxSdkInitializer.h"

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
