// The ads stand-in: full-screen shows with pause and focus, rewarded outcomes, overlapping loads,
// expiry, the overlay's state and close button, banners, initialisation and the scenario file.
#include "services/ads/AdsService.h"
#include "services/ads/AppOpenAd.h"
#include "services/ads/BannerView.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/RewardedAd.h"

#include "services/tests/ServicesFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace Services::Ads;
using Services::Scenario::AdsScenario;
using Services::Scenario::RewardOutcome;
using Services::Scenario::ShowOutcome;

namespace {

// Runs the ads service through scripted scenarios and compares what the ads raise with an expected
// trace. A test edits the live scenario first, loads an ad with LoadNow, subscribes with Watch and
// then calls Show. Loads and shows are answered on later frames, so a test has to move time with
// Seconds or Frames before it looks at the result. The trace is shared: pause and focus entries
// land in it beside those from Watch, which is how the order of ad events and game state is
// checked.
class AdsServiceTest : public ServicesTest::ServicesFixture {
protected:
    AdsService& Ads() { return AdsService::Current(); }

    // Runs time 0.05 s past the format's scripted latency, so with the interstitial default of 0.5
    // it waits 0.55 s. The callback writes to a local by reference and therefore has to fire
    // before the return. A load without fill hands over a null ad, so callers assert the result
    // before using it.
    template <class T> std::shared_ptr<T> LoadNow(const std::string& unit = "unit") {
        std::shared_ptr<T> held;
        T::Load(unit, AdRequest{{"game"}}, [&](std::shared_ptr<T> ad, std::optional<AdError>) { held = ad; });
        Seconds(Ads().GetScenario().For(Format<T>()).loadLatency + 0.05);
        return held;
    }

    // Picks the enum value at compile time. Any class other than the two named falls through to
    // Interstitial, so a new ad class needs its own branch, or LoadNow would wait for the wrong
    // latency.
    template <class T> static AdFormat Format() {
        if constexpr (std::is_same_v<T, RewardedAd>)
            return AdFormat::Rewarded;
        else if constexpr (std::is_same_v<T, AppOpenAd>)
            return AdFormat::AppOpen;
        else
            return AdFormat::Interstitial;
    }

    // Appends the ad's events to the trace.
    void Watch(FullScreenAd& ad) {
        // Subscribe before Show, or the early entries are missing from the trace. The handlers
        // capture the fixture, so the ad must not raise events after the test object is gone.
        ad.OnAdFullScreenContentOpened.Add([this] { trace.push_back("opened"); });
        ad.OnAdImpressionRecorded.Add([this] { trace.push_back("impression"); });
        ad.OnAdPaid.Add([this](AdValue v) { trace.push_back("paid " + std::to_string(v.valueMicros)); });
        ad.OnAdFullScreenContentClosed.Add([this] { trace.push_back("closed"); });
        // The enum name becomes part of the entry, so AdErrorCode::AdExpired is expected as
        // "failed AdExpired".
        ad.OnAdFullScreenContentFailed.Add(
            [this](AdError e) { trace.push_back("failed " + Engine::EnumName(e.code)); });
    }
};

// `expected` is the whole trace in order, so an extra event fails the case just as a missing one
// does.
struct RewardedCase {
    const char* name;
    ShowOutcome show;
    RewardOutcome reward;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const RewardedCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds GetParam to the existing fixture, so the parameterised tests keep
// LoadNow and Watch.
class RewardedOutcomeTest : public AdsServiceTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, EndsAsScriptedWithTheGameResumedBeforeRewardAndClose) {
    const RewardedCase& c = GetParam();
    // A reference into the service's own scenario: the writes below take effect at once and have
    // to come before the load and the show.
    auto& scenario = Ads().GetScenario().rewarded;
    scenario.show = c.show;
    scenario.reward = c.reward;
    scenario.duration = 2.0;
    scenario.paidValueMicros = 1500;
    auto& probe = Probe();
    auto ad = LoadNow<RewardedAd>();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->CanShowAd());
    Watch(*ad);

    ad->Show([this](const Reward& r) { trace.push_back("reward " + r.type); });
    EXPECT_TRUE(trace.empty()) << "nothing arrives inside Show";
    Frames(1); // the frame in which the ad opens still finishes
    const int updatesBefore = probe.updates;
    Seconds(1.0);
    if (c.show == ShowOutcome::Open) {
        EXPECT_TRUE(Ads().IsShowingFullScreenAd());
        EXPECT_EQ(Ads().ShowingFormat(), AdFormat::Rewarded);
        // One of the two scripted seconds has passed. The tolerance covers the frame run before
        // it, and the -1.0 makes a missing time fail the check instead of reading an empty
        // optional.
        EXPECT_NEAR(Ads().TimeLeft().value_or(-1.0), 1.0, 0.05);
        EXPECT_TRUE(runtime->IsPaused());
        EXPECT_EQ(probe.updates, updatesBefore) << "game frames stop while the ad shows";
    }
    // Brings the total to about 2.5 s, past the 2 s duration, so the ad has closed by itself and
    // its closing events have arrived.
    Seconds(1.5);
    EXPECT_FALSE(Ads().IsShowingFullScreenAd());
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_EQ(trace, c.expected);
    // This holds for the FailsToOpen case too: a show that fails to open also uses up the ad.
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
}

// The seven entries shared by the cases that open. Resume and focus come before whatever Then
// appends, so the game is already running again when its reward and close handlers are called. The
// 1500 has to match the paidValueMicros set in the test.
const std::vector<std::string> Opened{"pause",     "focus lost", "opened", "impression",
                                      "paid 1500", "resume",     "focus"};

// Takes `head` by value, so Opened itself stays unchanged between cases. Then(Opened, {"closed"})
// gives eight entries.
std::vector<std::string> Then(std::vector<std::string> head, std::initializer_list<const char*> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// FailsToOpen scripts an earned reward on purpose: its trace holds only the failure, which shows
// that no reward, pause or close follows an ad that never opened.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedOutcomeTest,
                         ::testing::Values(RewardedCase{"Earned", ShowOutcome::Open, RewardOutcome::Earned,
                                                        Then(Opened, {"reward coins", "closed"})},
                                           RewardedCase{"ClosedWithoutReward", ShowOutcome::Open,
                                                        RewardOutcome::ClosedWithoutReward,
                                                        Then(Opened, {"closed"})},
                                           RewardedCase{"FailsToOpen",
                                                        ShowOutcome::FailToOpen,
                                                        RewardOutcome::Earned,
                                                        {"failed ScriptedFailure"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, OverlappingInterstitialLoadsEachCompleteAndTheLastCompletionWins) {
    std::shared_ptr<InterstitialAd> held;
    std::vector<std::string> completions;
    // Reads the ad without a null check, which relies on both loads being filled.
    auto hold = [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
        completions.push_back(ad->GetResponseInfo().responseId);
        held = ad;
    };
    // The latency is taken when Load is called: the first request keeps its 2.0 s although the
    // scenario says 0.5 a moment later. The second therefore completes at 0.5 s and the first at
    // 2.0 s, and the checks fall at 1.0 s and 2.5 s.
    Ads().GetScenario().interstitial.loadLatency = 2.0;
    InterstitialAd::Load("unit", {}, hold);
    Ads().GetScenario().interstitial.loadLatency = 0.5;
    InterstitialAd::Load("unit", {}, hold);

    Seconds(1.0);
    EXPECT_EQ(completions, (std::vector<std::string>{"Interstitial-2"}));
    Seconds(1.5);
    EXPECT_EQ(completions, (std::vector<std::string>{"Interstitial-2", "Interstitial-1"}));
    ASSERT_TRUE(held);
    // The number in the id follows the order of the requests, not of the completions, so a holder
    // that keeps the latest callback's ad ends up with the older request.
    EXPECT_EQ(held->GetResponseInfo().responseId, "Interstitial-1");
    EXPECT_EQ(Ads().LoadCount(AdFormat::Interstitial), 2);
}

TEST_F(AdsServiceTest, AnExpiredAppOpenAdCannotShow) {
    Ads().GetScenario().appOpen.expirySeconds = 10.0;
    auto ad = LoadNow<AppOpenAd>();
    ASSERT_TRUE(ad);
    Watch(*ad);
    // LoadNow has already run slightly past the load, so the two waits of 9 and 1 seconds end just
    // beyond the 10 s expiry instead of exactly on it.
    Seconds(9.0);
    EXPECT_TRUE(ad->CanShowAd());
    Seconds(1.0);
    EXPECT_TRUE(ad->IsExpired());
    EXPECT_FALSE(ad->CanShowAd());

    // Showing an expired ad is allowed and is answered by the failure event on a later frame; the
    // game is not paused and the open count stays at zero.
    ad->Show();
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"failed AdExpired"}));
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_EQ(Ads().OpenCount(AdFormat::AppOpen), 0);
}

TEST_F(AdsServiceTest, FailedLoadsReportNoFill) {
    Ads().GetScenario().interstitial.fill = false;
    std::optional<AdError> error;
    // Starts as true so that a callback that never fires fails the test as well.
    bool gotAd = true;
    InterstitialAd::Load("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
        gotAd = ad != nullptr;
        error = e;
    });
    Seconds(1.0);
    EXPECT_FALSE(gotAd);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdErrorCode::NoFill);
}

TEST_F(AdsServiceTest, WithoutADurationTheAdWaitsForTheCloseButtonAndBlocksOtherShows) {
    // A duration of zero means the ad has no end of its own, so it is still up after 30 seconds
    // and TimeLeft is empty.
    Ads().GetScenario().interstitial.duration = 0.0;
    auto first = LoadNow<InterstitialAd>();
    // Loaded before the first show, so that the refusal further down can only come from showing.
    auto second = LoadNow<InterstitialAd>();
    EXPECT_FALSE(Ads().Close()) << "nothing to close yet";
    Watch(*first);
    first->Show();
    Seconds(30.0);
    ASSERT_TRUE(Ads().IsShowingFullScreenAd());
    EXPECT_FALSE(Ads().TimeLeft());
    EXPECT_TRUE(runtime->IsPaused());

    std::optional<AdErrorCode> secondFailure;
    second->OnAdFullScreenContentFailed.Add([&](AdError e) { secondFailure = e.code; });
    second->Show();
    Frames(2); // while paused, the queue drains before the services tick
    EXPECT_EQ(secondFailure, AdErrorCode::AnotherAdShowing);

    // Close resumes the game before it returns, while the closed event waits in the queue. Code
    // that reacts to the event therefore runs one frame after the resume.
    EXPECT_TRUE(Ads().Close());
    EXPECT_FALSE(runtime->IsPaused());
    EXPECT_NE(trace.back(), "closed") << "the closed event comes on a later frame";
    Frames(1);
    EXPECT_EQ(trace.back(), "closed");
    // The refused second show does not count as an open.
    EXPECT_EQ(Ads().OpenCount(AdFormat::Interstitial), 1);
}

TEST_F(AdsServiceTest, ADestroyedAdRaisesNothingMore) {
    auto ad = LoadNow<InterstitialAd>();
    Watch(*ad);
    ad->Show();
    // No frame runs between Show and Destroy, so the ad is gone before it could open: the game
    // never pauses and not even a failure is raised.
    ad->Destroy();
    Seconds(10.0);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(runtime->IsPaused());
}

TEST_F(AdsServiceTest, BannerLoadsShowsHidesMovesAndDestroys) {
    Ads().GetScenario().banner.paidValueMicros = 20;
    auto banner = BannerView::Create("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    banner->OnBannerAdLoaded.Add([this] { trace.push_back("loaded"); });
    banner->OnAdImpressionRecorded.Add([this] { trace.push_back("impression"); });
    banner->OnAdPaid.Add([this](AdValue v) { trace.push_back("paid " + std::to_string(v.valueMicros)); });
    // A banner counts as visible from its creation, before anything is loaded, but has no response
    // information yet.
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_FALSE(banner->GetResponseInfo());

    banner->LoadAd({});
    EXPECT_TRUE(trace.empty());
    Seconds(1.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "impression", "paid 20"}));
    EXPECT_TRUE(banner->IsLoaded());

    banner->Hide();
    banner->SetPosition(AdPosition::TopLeft);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(banner->GetPlacement().anchor, AdPosition::TopLeft);
    // Placing by coordinates clears the anchor, so a placement holds one or the other.
    banner->SetPosition(10, 60);
    EXPECT_FALSE(banner->GetPlacement().anchor);
    // A hidden banner stays in the service's list; Destroy is what takes it out.
    EXPECT_EQ(Ads().Banners().size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(Ads().Banners().empty());

    Ads().GetScenario().banner.fill = false;
    auto failing = BannerView::Create("banner-unit", AdSize{300, 250}, 0, 0);
    std::optional<AdErrorCode> failure;
    failing->OnBannerAdLoadFailed.Add([&](AdError e) { failure = e.code; });
    failing->LoadAd({});
    Seconds(1.0);
    EXPECT_EQ(failure, AdErrorCode::NoFill);
}

TEST_F(AdsServiceTest, InitializeReportsTheScenarioAdaptersLater) {
    Ads().GetScenario().adapters = {{"Alpha", true}, {"Beta", false}};
    std::optional<InitializationStatus> status;
    Ads().Initialize([&](const InitializationStatus& s) { status = s; });
    EXPECT_FALSE(status);
    Seconds(0.5);
    ASSERT_TRUE(status);
    // An adapter that is not ready does not hold back initialisation: Beta is reported as NotReady
    // and the service still counts as initialised.
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_EQ(status->adapterStatusMap.at("Alpha").initializationState, AdapterState::Ready);
    EXPECT_EQ(status->adapterStatusMap.at("Beta").initializationState, AdapterState::NotReady);
}

TEST_F(AdsServiceTest, ScenarioFileSetsTheFormatsItNames) {
    // The outcome names are matched without regard to case, and a format that is named may leave
    // out members, as appOpen does with its expiry of 4 * 3600 = 14400 seconds.
    const auto file =
        folder.Write("ads.json", R"({"rewarded": {"show": "failToOpen", "reward": "CLOSEDWITHOUTREWARD",
                                                   "loadLatency": 1.5}, "appOpen": {"fill": false}})");
    ASSERT_TRUE(Ads().LoadScenarioFile(file));
    const AdsScenario& s = Ads().GetScenario();
    EXPECT_EQ(s.rewarded.show, ShowOutcome::FailToOpen);
    EXPECT_EQ(s.rewarded.reward, RewardOutcome::ClosedWithoutReward);
    EXPECT_DOUBLE_EQ(s.rewarded.loadLatency, 1.5);
    EXPECT_FALSE(s.appOpen.fill);
    EXPECT_DOUBLE_EQ(s.appOpen.expirySeconds, 4 * 3600.0) << "members left out keep their defaults";
    EXPECT_TRUE(s.interstitial.fill);
}

// A negative duration once meant "wait for Close()": a headless run sat behind the app-open ad for ever.
TEST_F(AdsServiceTest, NegativeTimesAreRefusedAndKeepTheirDefaults) {
    // A negative time costs only that member: the load still succeeds, each refused value is
    // logged with its path, and the default stays.
    const auto file = folder.Write("ads.json", R"({"initLatency": -0.5, "interstitial": {"loadLatency": -1},
                                                   "appOpen": {"duration": -3, "fill": true}})");
    ASSERT_TRUE(Ads().LoadScenarioFile(file));
    const AdsScenario& s = Ads().GetScenario();
    EXPECT_DOUBLE_EQ(s.appOpen.duration, 5.0);
    EXPECT_DOUBLE_EQ(s.interstitial.loadLatency, 0.5);
    EXPECT_DOUBLE_EQ(s.initLatency, 0.1);
    EXPECT_TRUE(Logged(file.string() +
                       "': appOpen.duration is -3.0, but a time in seconds is 0 or more; keeping 5.0"))
        << ErrorLines();
    EXPECT_TRUE(Logged("interstitial.loadLatency")) << ErrorLines();
    EXPECT_TRUE(Logged("initLatency")) << ErrorLines();

    auto ad = LoadNow<AppOpenAd>();
    ASSERT_TRUE(ad);
    ad->Show();
    Seconds(1.0);
    EXPECT_TRUE(Ads().IsShowingFullScreenAd());
    // Makes 5.5 s since Show, past the default duration of 5.0.
    Seconds(4.5);
    EXPECT_FALSE(Ads().IsShowingFullScreenAd()) << "the ad closes by itself after the default five seconds";
}

// `logged` is a fragment that must turn up in the log. The Malformed case asks only for the file
// name, so it does not depend on the parser's wording.
struct BadScenario {
    const char* name;
    const char* text; // nullptr: no file
    const char* logged;
};

void PrintTo(const BadScenario& c, std::ostream* out) {
    *out << c.name;
}

class BadScenarioTest : public AdsServiceTest, public ::testing::WithParamInterface<BadScenario> {};

TEST_P(BadScenarioTest, IsLoggedAndKeepsTheCurrentScenario) {
    const BadScenario& c = GetParam();
    // Differs from the default of 0.5, so the last check catches a refused file that resets the
    // scenario as well as one that changes it.
    Ads().GetScenario().interstitial.loadLatency = 3.0;
    const auto file = c.text ? folder.Write("ads.json", c.text) : folder / "missing.json";
    EXPECT_FALSE(Ads().LoadScenarioFile(file));
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_DOUBLE_EQ(Ads().GetScenario().interstitial.loadLatency, 3.0);
}

// Unlike a negative time, a wrong type or an unknown outcome name refuses the whole file.
INSTANTIATE_TEST_SUITE_P(
    Files, BadScenarioTest,
    ::testing::Values(BadScenario{"Missing", nullptr, "no file"},
                      BadScenario{"Malformed", "{\"rewarded\": ", "ads.json"},
                      BadScenario{"WrongType", R"({"rewarded": {"fill": "yes"}})", "rewarded.fill"},
                      BadScenario{"UnknownOutcome", R"({"rewarded": {"show": "sometimes"}})",
                                  "rewarded.show: expected one of Open, FailToOpen"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
