// KvGoogleAdTest: buttons of an ads test scene raise ad requests through it. The banner and mediation
// entries are placeholders that do nothing.
#pragma once

#include "engine/core/Behaviour.h"

class KvGoogleAdTest : public Engine::Behaviour {
public:
    void ShowInterstitial();
    // Reward is the success callback; no failure callback is given.
    void ShowRewardedAd();
    void Reward();
    void HideBanner() {}
    void UnHideBanner() {}
    void TopBanner() {}
    void BottomBanner() {}
    void ShowMediationTestSuite() {}
};
