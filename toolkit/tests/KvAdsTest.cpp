// The ads front and its format wrappers over the ads stand-in: rewarded outcomes through KvAdsEvent,
// the reload policy, the banner requests, a second front, the shown callbacks and callbacks that
// outlive the front.
#include "toolkit/ads/kv_ads/KvAds.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineFixture.h"
#include "services/ads/AdsService.h"
#include "services/ads/BannerView.h"
#include "toolkit/ads/google_ads/KvGoogleAdRequest.h"
#include "toolkit/ads/google_ads/KvGoogleAdTest.h"
#include "toolkit/ads/kv_ads/KvAdDispatcher.h"
#include "toolkit/ads/kv_ads/KvAdsEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Services::Ads::AdFormat;
using Services::Ads::AdPosition;
using Services::Ads::AdsService;
using Services::Ads::BannerView;
using Services::Scenario::AdFormatScenario;
using Services::Scenario::RewardOutcome;
using Services::Scenario::ShowOutcome;

class KvAdsTest : public Engine::Testing::EngineFixture {
protected:
    static AdsService& Sdk() { return AdsService::Current(); }

    // A front whose settings are made before it wakes, as a scene builder makes them. The app-open ad is
    // off by default so that it does not cover the screen in the middle of a test.
    KvAds& MakeFront(const std::function<void(KvAds&)>& configure = {}) {
        // The holder is inactive, so adding the component does not wake it. The configure step
        // runs after the app-open default, so it can turn app-open ads back on, and the SetActive
        // call below is what starts the front.
        Engine::GameObject* holder = Engine::GameObject::Create("Ads", false);
        KvAds* front = holder->AddComponent<KvAds>();
        front->SetHasAppOpenAds(false);
        if (configure)
            configure(*front);
        holder->SetActive(true);
        return *front;
    }

    // Long enough for every load of the default scenario to complete.
    void UntilLoaded() { Seconds(1.0); }

    // Gives null for no banner and also for more than one, so a test that asserts the result is
    // set checks the count as well.
    std::shared_ptr<BannerView> OnlyBanner() {
        const auto banners = Sdk().Banners();
        return banners.size() == 1 ? banners.front() : nullptr;
    }
};

// Rewarded outcomes ------------------------------------------------------------------------------------

struct RewardedCase {
    // failuresAtOnce is what is expected before any time passes, and the two later counts are what
    // the following seconds add to it.
    const char* name;
    bool fill;
    ShowOutcome show;
    RewardOutcome reward;
    int failuresAtOnce;
    int successesLater;
    int failuresLater;
};

// GoogleTest finds this overload by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const RewardedCase& c, std::ostream* out) {
    *out << c.name;
}

class KvAdsRewardedTest : public KvAdsTest, public ::testing::WithParamInterface<RewardedCase> {};

// The ad lasts 2 seconds. The counts are taken once right after the request and once 4 seconds
// later, which separates a failure reported on the spot from one that arrives when the ad fails to
// open.
TEST_P(KvAdsRewardedTest, ARequestEndsInAtMostOneCallback) {
    const RewardedCase& c = GetParam();
    AdFormatScenario& scenario = Sdk().GetScenario().rewarded;
    scenario.fill = c.fill;
    scenario.show = c.show;
    scenario.reward = c.reward;
    scenario.duration = 2.0;
    KvAds& front = MakeFront();
    UntilLoaded();
    EXPECT_EQ(front.IsRewardedAvailable(), c.fill);

    int successes = 0;
    int failures = 0;
    KvAdsEvent::ShowRewarded([&] { ++successes; }, [&] { ++failures; });
    // Holds for the Earned case too: the reward comes while the ad runs, not inside the request.
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, c.failuresAtOnce);

    Seconds(4.0);
    EXPECT_EQ(successes, c.successesLater);
    // For NoneReady this is 1 + 0, so the failure already reported is not repeated later; for
    // FailedToOpen it is 0 + 1.
    EXPECT_EQ(failures, c.failuresAtOnce + c.failuresLater);
    // Whichever way the request ended, the game has to be running again afterwards.
    EXPECT_FALSE(runtime->IsPaused());
}

// ClosedWithoutReward expects no callback of either kind, which is why the test speaks of at most
// one. The case names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, KvAdsRewardedTest,
    ::testing::Values(RewardedCase{"NoneReady", false, ShowOutcome::Open, RewardOutcome::Earned, 1, 0, 0},
                      RewardedCase{"Earned", true, ShowOutcome::Open, RewardOutcome::Earned, 0, 1, 0},
                      RewardedCase{"ClosedWithoutReward", true, ShowOutcome::Open,
                                   RewardOutcome::ClosedWithoutReward, 0, 0, 0},
                      RewardedCase{"FailedToOpen", true, ShowOutcome::FailToOpen, RewardOutcome::Earned, 0, 0,
                                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// The front's own load has come back empty by the time the count is taken, so the one extra load
// belongs to the request. It is counted before any time passes, which shows that the request
// starts it directly.
TEST_F(KvAdsTest, ARewardedRequestWithoutAFailureCallbackAndNoAdOnlyStartsALoad) {
    Sdk().GetScenario().rewarded.fill = false;
    MakeFront();
    UntilLoaded();
    const int loads = Sdk().LoadCount(AdFormat::Rewarded);
    // A null failure callback has to be tolerated here, as this is the path that would call it.
    KvAdsEvent::ShowRewarded([] { FAIL() << "no reward without an ad"; }, nullptr);
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Rewarded), loads + 1);
    Seconds(2.0);
    EXPECT_EQ(Sdk().OpenCount(AdFormat::Rewarded), 0);
}

// The ad is 2 seconds long and the front is destroyed half a second in, so the ad's reward and
// close arrive during the 3 seconds that follow, when their receiver no longer exists.
TEST_F(KvAdsTest, ACallbackWhoseFrontIsGoneDoesNothing) {
    Sdk().GetScenario().rewarded.duration = 2.0;
    KvAds& front = MakeFront();
    UntilLoaded();
    int successes = 0;
    KvAdsEvent::ShowRewarded([&] { ++successes; }, nullptr);
    Seconds(0.5);
    // Without an open ad the checks below would pass for the wrong reason, so the test stops here
    // if none is showing.
    ASSERT_TRUE(Sdk().IsShowingFullScreenAd());
    Engine::DestroyImmediate(&front.GetGameObject());
    // Drops the lines logged while the front was alive, so the checks below see only what came
    // after its end.
    Engine::Log::ClearCaptured();

    Seconds(3.0);
    EXPECT_EQ(successes, 0);
    // The first line would show that the close handler still ran, the second that it started a
    // reload.
    EXPECT_FALSE(Engine::Log::Contains("Rewarded ad full screen content closed.", Engine::LogLevel::Info));
    EXPECT_FALSE(Engine::Log::Contains("Loading the rewarded ad.", Engine::LogLevel::Info));
}

// The log line is absent right after the show and present once the 1 second ad has run, which ties
// it to the reward and not to the request.
TEST_F(KvAdsTest, TheTestComponentsRewardLogsItsLine) {
    Sdk().GetScenario().rewarded.duration = 1.0;
    MakeFront();
    UntilLoaded();
    auto* test = Engine::GameObject::Create("Ad test")->AddComponent<KvGoogleAdTest>();
    test->ShowRewardedAd();
    EXPECT_FALSE(Logged("Custom Method Called", Engine::LogLevel::Info));
    Seconds(2.0);
    EXPECT_TRUE(Logged("Custom Method Called", Engine::LogLevel::Info));
}

// Reload policy ---------------------------------------------------------------------------------------

enum class Situation { Closed, FailedToOpen, NoneReady };

// The expected numbers are not stored here: the test derives them from the situation.
struct ReloadCase {
    const char* name;
    AdFormat format;
    Situation situation;
};

void PrintTo(const ReloadCase& c, std::ostream* out) {
    *out << c.name;
}

class KvAdsReloadTest : public KvAdsTest, public ::testing::WithParamInterface<ReloadCase> {
protected:
    // Everything other than interstitial and rewarded falls to the app-open request, so a case for
    // a further format needs its own branch.
    static void Request(AdFormat format) {
        switch (format) {
        case AdFormat::Interstitial:
            KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
            break;
        case AdFormat::Rewarded:
            KvAdsEvent::ShowRewarded(nullptr, nullptr);
            break;
        default:
            KvAdsEvent::ShowAdOpen();
            break;
        }
    }
};

// Each situation has to lead to exactly one load more than before the request. The total is
// checked again after 3 seconds, so a second reload, or a retry after an unfilled load, would show
// up.
TEST_P(KvAdsReloadTest, OneNewLoadFollows) {
    const ReloadCase& c = GetParam();
    AdFormatScenario& scenario = Sdk().GetScenario().For(c.format);
    scenario.duration = 1.0;
    // The situation becomes two settings: only NoneReady withholds the ad and only FailedToOpen
    // refuses to open it, which leaves Closed with an ad that opens and ends after 1 second.
    scenario.fill = c.situation != Situation::NoneReady;
    scenario.show = c.situation == Situation::FailedToOpen ? ShowOutcome::FailToOpen : ShowOutcome::Open;
    // The app-open cases need the format switched on. Its automatic show is switched off, as an ad
    // that opened by itself would cover the screen and spoil the open count.
    MakeFront([](KvAds& front) {
        front.SetHasAppOpenAds(true);
        front.autoInitializeAppOpen = false;
    });
    UntilLoaded();
    // Taken after the front's first loads have finished, so only what the request causes is
    // counted.
    const int loads = Sdk().LoadCount(c.format);

    Request(c.format);
    if (c.situation == Situation::NoneReady) {
        EXPECT_EQ(Sdk().LoadCount(c.format), loads + 1) << "the show itself starts the load";
    }
    Seconds(3.0);
    EXPECT_EQ(Sdk().LoadCount(c.format), loads + 1);
    // Of the three situations only Closed gets an ad onto the screen.
    EXPECT_EQ(Sdk().OpenCount(c.format), c.situation == Situation::Closed ? 1 : 0);
}

// App-open has no NoneReady case here, because that request also shows the ad when it arrives; the
// next test covers it.
INSTANTIATE_TEST_SUITE_P(
    Policy, KvAdsReloadTest,
    ::testing::Values(ReloadCase{"InterstitialClosed", AdFormat::Interstitial, Situation::Closed},
                      ReloadCase{"InterstitialFailedToOpen", AdFormat::Interstitial, Situation::FailedToOpen},
                      ReloadCase{"InterstitialNoneReady", AdFormat::Interstitial, Situation::NoneReady},
                      ReloadCase{"RewardedClosed", AdFormat::Rewarded, Situation::Closed},
                      ReloadCase{"RewardedFailedToOpen", AdFormat::Rewarded, Situation::FailedToOpen},
                      ReloadCase{"RewardedNoneReady", AdFormat::Rewarded, Situation::NoneReady},
                      ReloadCase{"AppOpenClosed", AdFormat::AppOpen, Situation::Closed},
                      ReloadCase{"AppOpenFailedToOpen", AdFormat::AppOpen, Situation::FailedToOpen}),
    [](const auto& info) { return std::string(info.param.name); });

// MakeFront leaves app-open ads off, so the single load counted here comes from the request and
// not from the front waking up.
TEST_F(KvAdsTest, AnAppOpenRequestWithNoAdLoadsOneAndShowsItOnArrival) {
    Sdk().GetScenario().appOpen.duration = 1.0;
    MakeFront();
    KvAdsEvent::ShowAdOpen();
    EXPECT_EQ(Sdk().LoadCount(AdFormat::AppOpen), 1);
    UntilLoaded();
    EXPECT_EQ(Sdk().OpenCount(AdFormat::AppOpen), 1);
}

// The loads are counted before any time passes. Two app-open ads are requested but only one opens,
// so the one to hold is not shown as well.
TEST_F(KvAdsTest, WithItsDefaultsTheFrontShowsAnAppOpenAdAsSoonAsOneArrives) {
    Sdk().GetScenario().appOpen.duration = 1.0;
    MakeFront([](KvAds& front) { front.SetHasAppOpenAds(true); });
    EXPECT_EQ(Sdk().LoadCount(AdFormat::AppOpen), 2) << "one to hold, one to show on arrival";
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Rewarded), 1);
    UntilLoaded();
    EXPECT_EQ(Sdk().OpenCount(AdFormat::AppOpen), 1);
    EXPECT_TRUE(Sdk().GetRequestConfiguration().sameAppKeyEnabled);
    EXPECT_TRUE(Sdk().RaisesAdEventsOnMainThread());
    EXPECT_TRUE(Logged("Adapter: StandInAdapter is initialized.", Engine::LogLevel::Info));
}

// The front's own load comes back empty, then filling is turned on. Each show starts a load
// without waiting for the one already under way, which makes 1 + 2 = 3.
TEST_F(KvAdsTest, TwoInterstitialShowsWithNoneHeldStartTwoLoads) {
    Sdk().GetScenario().interstitial.fill = false;
    MakeFront();
    UntilLoaded();
    Sdk().GetScenario().interstitial.fill = true;
    KvAdDispatcher* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<KvAdDispatcher>();
    dispatcher->ShowInterstitial();
    dispatcher->ShowInterstitial();
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Interstitial), 3);
    UntilLoaded();
    EXPECT_TRUE(KvAds::Instance()->IsInterstitialAvailable());
}

// Banner ----------------------------------------------------------------------------------------------

TEST_F(KvAdsTest, TheFrontLoadsTheBannerAtTheBottomWithTheSharedKeyword) {
    MakeFront();
    auto banner = OnlyBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->GetPlacement().anchor, AdPosition::Bottom);
    EXPECT_EQ(banner->Size(), Services::Ads::AdSize::Banner());
    ASSERT_EQ(Sdk().LoadCount(AdFormat::Banner), 1);
    // Compares two conditions, so it works both ways: an app-open load must not carry the keyword,
    // and a load of any other format must.
    for (const auto& load : Sdk().Loads()) {
        const bool keyworded = load.request.keywords.count(std::string(KvGoogleAdRequest::Keyword)) == 1;
        EXPECT_EQ(keyworded, load.format != AdFormat::AppOpen) << Engine::EnumName(load.format);
    }
    UntilLoaded();
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_TRUE(Logged("Banner view loaded an ad with response : ", Engine::LogLevel::Info));
}

// Width and height, like the coordinates, are set before the front wakes, because it loads its
// banner then. A placement by coordinates leaves the anchor empty, and that is how the two ways of
// placing are told apart.
TEST_F(KvAdsTest, ACustomBannerUsesItsOwnSizeAndPlace) {
    MakeFront([](KvAds& front) {
        front.googleAds.bannerAd.hasCustomPosition = true;
        front.googleAds.bannerAd.hasCustomSize = true;
        front.googleAds.bannerAd.customPosition = {10, 40};
        front.googleAds.bannerAd.customSize = {300, 60};
    });
    auto banner = OnlyBanner();
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->GetPlacement().anchor);
    EXPECT_EQ(banner->GetPlacement().x, 10);
    EXPECT_EQ(banner->GetPlacement().y, 40);
    EXPECT_EQ(banner->Size(), (Services::Ads::AdSize{300, 60}));
}

// Load 1 is the front's own and load 2 comes from the request at the end. Comparing the shared
// pointers checks that it is the very same view, and OnlyBanner would give null if a second one
// had been made.
TEST_F(KvAdsTest, BannerRequestsHideShowAndMoveTheOneView) {
    MakeFront();
    auto banner = OnlyBanner();
    ASSERT_TRUE(banner);
    KvAdsEvent::HideBanner();
    EXPECT_FALSE(banner->IsVisible());
    KvAdsEvent::ShowBanner();
    EXPECT_TRUE(banner->IsVisible());
    KvAdsEvent::ChangeBannerPosition(BannerAdPos::TopLeft);
    EXPECT_EQ(banner->GetPlacement().anchor, AdPosition::TopLeft);
    KvAdsEvent::ChangeBannerPosition(static_cast<BannerAdPos>(9));
    EXPECT_EQ(banner->GetPlacement().anchor, AdPosition::Bottom) << "an unknown position means the bottom";
    KvAdsEvent::LoadBanner();
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Banner), 2);
    EXPECT_EQ(OnlyBanner(), banner) << "every load goes into the same view";
}

// Neither request may create a view. The load that follows does, and it uses the stored Top
// instead of the usual bottom, so the position was kept in the meantime.
TEST_F(KvAdsTest, BeforeTheFirstBannerLoadAPositionIsOnlyStoredAndUnHideDoesNothing) {
    MakeFront([](KvAds& front) { front.autoInitializeBannerAd = false; });
    KvAdsEvent::ChangeBannerPosition(BannerAdPos::Top);
    KvAdsEvent::ShowBanner();
    EXPECT_TRUE(Sdk().Banners().empty());
    KvAdsEvent::LoadBanner();
    auto banner = OnlyBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->GetPlacement().anchor, AdPosition::Top);
}

// The count still being 1 after 3 seconds is what shows that no retry follows.
TEST_F(KvAdsTest, AFailedBannerLoadIsLoggedAndNotRetried) {
    Sdk().GetScenario().banner.fill = false;
    MakeFront();
    Seconds(3.0);
    EXPECT_TRUE(Logged("Banner view failed to load an ad with error : "));
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Banner), 1);
}

// The front as a singleton ----------------------------------------------------------------------------

TEST_F(KvAdsTest, ASecondFrontInitialisesItselfBeforeItGoes) {
    // The second front runs its full start before it is removed: two initialisations, and one
    // interstitial load from each front. Its reference may be read only before the frames below,
    // which let the removal take place.
    KvAds& first = MakeFront();
    KvAds& second = MakeFront();
    EXPECT_EQ(Sdk().InitializeCount(), 2);
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Interstitial), 2);
    EXPECT_TRUE(second.Initialized());
    Frames(2);
    EXPECT_EQ(KvAds::Instance(), &first);
    EXPECT_EQ(Engine::FindObjectsOfType<KvAds>().size(), 1u);
}

// For both formats the general callback comes before the format's own. The interstitial lasts 1
// second, so nothing is traced at 0.5 and both entries are there at 2.0; the rewarded entries are
// already there at 0.5, before that ad ends.
TEST_F(KvAdsTest, ShownCallbacksFollowTheWrappers) {
    Sdk().GetScenario().interstitial.duration = 1.0;
    Sdk().GetScenario().rewarded.duration = 1.0;
    MakeFront();
    UntilLoaded();
    std::vector<std::string> trace;
    const auto any = KvAds::OnAdShown.Add([&] { trace.push_back("ad"); });
    const auto interstitial = KvAds::OnInterstitialAdShown.Add([&] { trace.push_back("interstitial"); });
    const auto rewarded = KvAds::OnRewardedAdShown.Add([&] { trace.push_back("rewarded"); });

    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    Seconds(0.5);
    EXPECT_TRUE(trace.empty()) << "an interstitial counts as shown when it closes";
    Seconds(1.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"ad", "interstitial"}));
    KvAdsEvent::ShowRewarded(nullptr, nullptr);
    Seconds(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"ad", "interstitial", "ad", "rewarded"}))
        << "a rewarded ad counts as shown at its paid event";

    // The callback lists are static and the callbacks hold a reference to the local trace, so they
    // have to come off before the test returns.
    KvAds::OnAdShown.Remove(any);
    KvAds::OnInterstitialAdShown.Remove(interstitial);
    KvAds::OnRewardedAdShown.Remove(rewarded);
}

} // namespace
