// The ad overlay reads the ads stand-in: the format and countdown it shows, and the close button that
// is the only way out of an ad without a duration.
#include "desktop/AdOverlay.h"

#include "engine/testing/EngineFixture.h"
#include "services/ads/AdsService.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/RewardedAd.h"

#include <gtest/gtest.h>

using Desktop::AdOverlay;
using namespace Services::Ads;

namespace {

// Gives the tests a running engine, a fixed screen size and a way to bring an ad of either kind
// onto the screen, so each test only sets its scenario and checks what the overlay reports.
class AdOverlayTest : public Engine::Testing::EngineFixture {
protected:
    static AdsService& Ads() { return AdsService::Current(); }

    // Loading and showing both finish over later steps, so the runtime is stepped until the ad
    // arrives and again until the service reports it on screen.
    template <class T> std::shared_ptr<T> ShowNow() {
        std::shared_ptr<T> ad;
        T::Load("unit", {}, [&](std::shared_ptr<T> a, std::optional<AdError>) { ad = a; });
        runtime->StepUntil([&] { return ad != nullptr; }, 600);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is
        // recorded here and null is returned.
        EXPECT_TRUE(ad);
        if (!ad)
            return ad;
        // Only a rewarded ad takes a reward callback; the choice is made at compile time because
        // the Show signatures differ.
        if constexpr (std::is_same_v<T, RewardedAd>)
            ad->Show([](const Reward&) {});
        else
            ad->Show();
        runtime->StepUntil([] { return Ads().IsShowingFullScreenAd(); }, 600);
        return ad;
    }

    const glm::ivec2 screen{540, 960};
};

TEST_F(AdOverlayTest, NothingShowsWithoutAnAd) {
    EXPECT_FALSE(AdOverlay::ShowingFullScreen());
    EXPECT_EQ(AdOverlay::Title(), "");
    EXPECT_FALSE(AdOverlay::Press(AdOverlay::CloseButton(screen).min + 1.0f, screen));
}

TEST_F(AdOverlayTest, ATimedAdCountsDownInWholeSeconds) {
    Ads().GetScenario().rewarded.duration = 2.5;
    auto ad = ShowNow<RewardedAd>();
    ASSERT_TRUE(AdOverlay::ShowingFullScreen());
    EXPECT_EQ(AdOverlay::Title(), "Rewarded ad");
    // Part seconds round up: 2.5 reads as 3, and the 1.5 left after a second as 2.
    EXPECT_EQ(AdOverlay::Countdown(), "Closes in 3 s");
    Seconds(1.0);
    EXPECT_EQ(AdOverlay::Countdown(), "Closes in 2 s");
}

TEST_F(AdOverlayTest, AnAdWithoutADurationWaitsForTheCloseButton) {
    Ads().GetScenario().interstitial.duration = 0.0;
    auto ad = ShowNow<InterstitialAd>();
    ASSERT_TRUE(AdOverlay::ShowingFullScreen());
    EXPECT_EQ(AdOverlay::Title(), "Interstitial ad");
    EXPECT_EQ(AdOverlay::Countdown(), "Tap X to close");

    EXPECT_TRUE(AdOverlay::Press({270, 480}, screen)) << "a press anywhere belongs to the overlay";
    EXPECT_TRUE(Ads().IsShowingFullScreenAd());

    const AdOverlay::Box close = AdOverlay::CloseButton(screen);
    EXPECT_TRUE(AdOverlay::Press(close.min + close.size * 0.5f, screen));
    EXPECT_FALSE(Ads().IsShowingFullScreenAd());
    // Closing the ad must not leave the game paused.
    EXPECT_FALSE(runtime->IsPaused());
}

} // namespace
