// The ads test component's requests; the reward callback holds a handle so a removed test object
// ignores a late reward.
#include "toolkit/ads/google_ads/KvGoogleAdTest.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"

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
