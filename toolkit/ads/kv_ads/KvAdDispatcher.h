// KvAdDispatcher: raises a between-levels interstitial request from an editor-bound action.
#pragma once

#include "engine/core/Behaviour.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"

class KvAdDispatcher : public Engine::Behaviour {
public:
    void ShowInterstitial() { KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false); }
};
