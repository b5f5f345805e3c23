// Helpers shared by the ads tests: the game's ads front made the way a scene builder makes it, a spy on
// the ads requests of the bus, and the stored level.
#pragma once

#include "game/tests/GameStatesTestObjects.h"

#include "game/scripts/ads/CabinoraAds.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "services/ads/AdsService.h"

#include <functional>
#include <vector>

namespace AdsTest {

struct AdsRequestSpy : Korvane::Tools::Events::IKvEventListener<KvAdsEvent> {
    std::vector<KvAdEvents> kinds;
    std::vector<bool> inGameFlags; // one per ShowInterstitial
    AdsRequestSpy() { Korvane::Tools::Events::KvEventManager::AddListener<KvAdsEvent>(this); }
    ~AdsRequestSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<KvAdsEvent>(this); }
    AdsRequestSpy(const AdsRequestSpy&) = delete;
    AdsRequestSpy& operator=(const AdsRequestSpy&) = delete;
    void OnKvEvent(KvAdsEvent e) override {
        kinds.push_back(e.Event);
        if (e.Event == KvAdEvents::ShowInterstitial)
            inGameFlags.push_back(e.IsInGameInterstitial);
    }
};

class Fixture : public GameStatesTest::Fixture {
protected:
    static Services::Ads::AdsService& Sdk() { return Services::Ads::AdsService::Current(); }

    // The app-open ad is off unless asked for, so that it does not cover the screen mid-test.
    CabinoraAds& MakeFront(const std::function<void(CabinoraAds&)>& configure = {}) {
        Engine::GameObject* holder = Engine::GameObject::Create("Ads", false);
        CabinoraAds* front = holder->AddComponent<CabinoraAds>();
        front->SetHasAppOpenAds(false);
        if (configure)
            configure(*front);
        holder->SetActive(true);
        return *front;
    }

    static void StoreLevel(int level) {
        Engine::Prefs::SetInt(CabinoraGameConstants::Prefs::CurrentLevelNumber, level);
    }
};

} // namespace AdsTest
