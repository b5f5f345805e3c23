// KvAdDispatcher: raises a between-levels interstitial request from an editor-bound action.
#pragma once

#include "Ads/Kv_Ads/KvAdsEvent.h"
#include "engine/core/Behaviour.h"

class KvAdDispatcher : public Engine::Behaviour {
public:
    void ShowInterstitial() { KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false); }
};
