// An ads scenario file as --ads gives it, then played: each full-screen format loaded and shown. A
// scenario either loads or is refused with the current one kept; a loaded one holds no negative time;
// an ad that shows closes when its duration is over (or, with no duration, when Close is called), and
// the game runs again afterwards.
#include "fuzz/FuzzEnvironment.h"

#include "services/ads/AdsService.h"
#include "services/ads/AppOpenAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/RewardedAd.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace {

using namespace Services::Ads;
using Services::Scenario::AdFormatScenario;
using Services::Scenario::AdsScenario;

// Scenario times beyond this are checked by reading them, not by waiting for them.
constexpr double kLongestWait = 1.0;

template <class T> std::shared_ptr<T> LoadWithin(Engine::Runtime& runtime, double latency) {
    // A load slower than the wait completes during a later input, so the slot outlives this call.
    auto held = std::make_shared<std::shared_ptr<T>>();
    T::Load("unit", AdRequest{{"fuzz"}},
            [held](std::shared_ptr<T> ad, std::optional<AdError>) { *held = ad; });
    runtime.StepSeconds(std::min(latency, kLongestWait) + 0.05);
    return *held;
}

template <class T>
void Play(Engine::Runtime& runtime, const AdFormatScenario& scenario, std::shared_ptr<T> ad) {
    if (!ad || !ad->CanShowAd())
        return;
    if constexpr (std::is_same_v<T, RewardedAd>)
        ad->Show([](const Reward&) {});
    else
        ad->Show();
    runtime.StepFrames(2);
    AdsService& ads = AdsService::Current();
    if (ads.IsShowingFullScreenAd()) {
        const std::optional<double> left = ads.TimeLeft();
        if (scenario.duration > 0.0) {
            FuzzEnvironment::Require(left && *left <= scenario.duration,
                                     "an ad shows longer than its duration");
            if (scenario.duration <= kLongestWait) {
                runtime.StepSeconds(scenario.duration + 0.1);
                FuzzEnvironment::Require(!ads.IsShowingFullScreenAd(), "an ad outlives its duration");
            }
        } else {
            FuzzEnvironment::Require(!left, "an ad without a duration closes by itself");
        }
        ads.Close();
        runtime.StepFrames(2);
    }
    FuzzEnvironment::Require(!ads.IsShowingFullScreenAd() && !runtime.IsPaused(),
                             "the game stays behind an ad");
    ad->Destroy();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment& environment = FuzzEnvironment::Get();
    Engine::Runtime& runtime = environment.Runtime();
    environment.BeginInput();
    const std::filesystem::path file = environment.Scratch() / "ads.json";
    FuzzEnvironment::WriteFile(file, FuzzEnvironment::Text(data, size));

    AdsService& ads = AdsService::Current();
    ads.SetScenario(AdsScenario{});
    if (!ads.LoadScenarioFile(file))
        return 0;
    const AdsScenario& scenario = ads.GetScenario();
    FuzzEnvironment::Require(scenario.initLatency >= 0.0, "a negative initialisation latency was kept");
    for (AdFormat format :
         {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        const AdFormatScenario& s = scenario.For(format);
        FuzzEnvironment::Require(s.loadLatency >= 0.0 && s.expirySeconds >= 0.0 && s.duration >= 0.0,
                                 "a negative time was kept");
    }
    Play(runtime, scenario.interstitial,
         LoadWithin<InterstitialAd>(runtime, scenario.interstitial.loadLatency));
    Play(runtime, scenario.rewarded, LoadWithin<RewardedAd>(runtime, scenario.rewarded.loadLatency));
    Play(runtime, scenario.appOpen, LoadWithin<AppOpenAd>(runtime, scenario.appOpen.loadLatency));
    return 0;
}
