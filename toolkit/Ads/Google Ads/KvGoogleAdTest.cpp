// The ads test component's requests; the reward callback holds a handle so a removed test object
// ignores a late reward.
#include "Ads/Google Ads/KvGoogleAdTest.h"

#include "Ads/Kv_Ads/KvAdsEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

void KvGoogleAdTest::ShowInterstitial() {
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
}

void KvGoogleAdTest::ShowRewardedAd() {
    KvAdsEvent::ShowRewarded(
        [self = Engine::Ref<KvGoogleAdTest>(this)] {
            if (KvGoogleAdTest* test = self.Get())
                test->Reward();
        },
        nullptr);
}

void KvGoogleAdTest::Reward() {
    Engine::Log::Info("Custom Method Called");
}
