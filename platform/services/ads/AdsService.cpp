// The ads stand-in: loads, shows with pause and focus, auto-close, banners and the recorder.
#include "services/ads/AdsService.h"

#include "engine/core/Log.h"
#include "services/ads/BannerView.h"

#include <algorithm>

namespace Services::Ads {

namespace {

// Plays out ad loads, shows and closes from a scenario, with every delayed step going through the
// scheduler. A full-screen ad passes from `Show` to `_opening`, then through `Open` to `_showing`,
// and leaves through `Close`, called directly or by `CheckAutoClose`. Those two fields together
// allow one full-screen ad at a time. Banners take a separate path that neither pauses the app nor
// touches that state.
constexpr const char* StandInAdapterName = "StandInAdapter";

// The enum value is the slot in `_openCounts`, whose four entries match formats 0 to 3.
std::size_t Index(AdFormat format) {
    return static_cast<std::size_t>(format);
}

} // namespace

AdsService::AdsService(Engine::Runtime& runtime)
    : _runtime(runtime), _scheduler(runtime.Get<ServiceScheduler>()) {
    // Both phases are hooked because an open ad pauses the runtime, and its duration must still
    // run out then.
    _runtime.AddPhaseHook(Engine::FramePhase::Input, [this] { CheckAutoClose(); });
    _runtime.AddPhaseHook(Engine::FramePhase::WhilePaused, [this] { CheckAutoClose(); });
}

AdsService& AdsService::Current() {
    return Engine::Runtime::Current().Get<AdsService>();
}

void AdsService::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++_initializeCount;
    _scheduler.After(_scenario.initLatency, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, so `IsInitialized` is already true inside it. The adapters are
        // read now, so a scenario set during the latency is the one reported.
        _initialized = true;
        InitializationStatus status;
        for (const auto& [name, ready] : _scenario.adapters)
            status.adapterStatusMap[name] =
                AdapterStatus{ready ? AdapterState::Ready : AdapterState::NotReady,
                              ready ? "Ready" : "Scripted as not ready"};
        if (onComplete)
            ServiceScheduler::Deliver("ads initialisation completion", [&] { onComplete(status); });
    });
}

bool AdsService::LoadScenarioFile(const std::filesystem::path& file) {
    auto scenario = Scenario::AdsScenario::LoadFile(file);
    if (!scenario)
        return false;
    _scenario = std::move(*scenario);
    return true;
}

std::optional<AdFormat> AdsService::ShowingFormat() const {
    if (!_showing)
        return std::nullopt;
    return _showing->ad->Format();
}

std::optional<double> AdsService::TimeLeft() const {
    if (!_showing)
        return std::nullopt;
    const double duration = _showing->ad->ScenarioAtLoad().duration;
    // A duration of zero or less means the ad never closes by itself.
    if (duration <= 0.0)
        return std::nullopt;
    // Opened at 10 with a duration of 5, this gives 3 at time 12 and 0 from 15 on, when
    // `CheckAutoClose` closes the ad.
    return std::max(0.0, _showing->openedAt + duration - _scheduler.Now());
}

bool AdsService::Close() {
    if (!_showing)
        return false;
    // The record is moved out and cleared before the game resumes, so a second `Close` returns
    // false. The queued work owns the record, which keeps the ad alive until its events are
    // raised.
    Showing closing = std::move(*_showing);
    _showing.reset();
    _runtime.SetPaused(false);
    _runtime.SetFocus(true);
    _scheduler.After(0.0, [closing = std::move(closing)] {
        const FullScreenAd& ad = *closing.ad;
        // An ad destroyed between closing and this step gives neither reward nor closed event.
        if (ad.IsDestroyed())
            return;
        const Scenario::AdFormatScenario& scenario = ad.ScenarioAtLoad();
        if (ad.Format() == AdFormat::Rewarded && scenario.reward == Scenario::RewardOutcome::Earned &&
            closing.onReward) {
            const Reward reward{scenario.rewardType, scenario.rewardAmount};
            ServiceScheduler::Deliver("ad reward callback", [&] { closing.onReward(reward); });
        }
        ServiceScheduler::Deliver("ad closed event", [&] { ad.OnAdFullScreenContentClosed.Invoke(); });
    });
    return true;
}

std::vector<std::shared_ptr<BannerView>> AdsService::Banners() const {
    std::vector<std::shared_ptr<BannerView>> live;
    ForEachBanner([&](BannerView& view) { live.push_back(view.shared_from_this()); });
    return live;
}

int AdsService::LoadCount(AdFormat format) const {
    return static_cast<int>(
        std::count_if(_loads.begin(), _loads.end(), [&](const LoadRecord& r) { return r.format == format; }));
}

int AdsService::OpenCount(AdFormat format) const {
    return _openCounts[Index(format)];
}

FullScreenAd::Loaded AdsService::BeginLoad(AdFormat format, const std::string& adUnitId,
                                           const AdRequest& request) {
    // Recorded before the outcome is known, so loads that end in no fill count too.
    _loads.push_back(LoadRecord{format, adUnitId, request});
    FullScreenAd::Loaded loaded;
    loaded.format = format;
    loaded.adUnitId = adUnitId;
    // The ad keeps the scenario as it was at load; replacing `_scenario` later doesn't change it.
    loaded.scenario = _scenario.For(format);
    // The serial is shared by all formats: an interstitial load followed by a banner load gives
    // "Interstitial-1" and "Banner-2".
    loaded.response =
        ResponseInfo{Engine::EnumName(format) + "-" + std::to_string(++_responseSerial), StandInAdapterName};
    return loaded;
}

AdError AdsService::LoadError() {
    return AdError{AdErrorCode::NoFill, "No ad to show (scripted no fill)."};
}

// The first matching check decides the error, so an ad both used and expired reports
// `AdAlreadyUsed`.
std::optional<AdError> AdsService::ShowError(const FullScreenAd& ad) const {
    if (ad.IsDestroyed())
        return AdError{AdErrorCode::AdDestroyed, "The ad was destroyed."};
    if (ad._used)
        return AdError{AdErrorCode::AdAlreadyUsed, "The ad has already been shown."};
    if (ad.IsExpired())
        return AdError{AdErrorCode::AdExpired, "The ad has expired."};
    if (_showing || _opening)
        return AdError{AdErrorCode::AnotherAdShowing, "Another full-screen ad is showing."};
    if (ad.ScenarioAtLoad().show == Scenario::ShowOutcome::FailToOpen)
        return AdError{AdErrorCode::ScriptedFailure, "The ad failed to open (scripted)."};
    return std::nullopt;
}

void AdsService::Show(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) {
    const std::optional<AdError> error = ShowError(*ad);
    // Marked after `ShowError` has read the flag, and even when the show is refused. An ad turned
    // away because another was showing therefore gets `AdAlreadyUsed` on the next try.
    if (!ad->IsDestroyed())
        ad->_used = true;
    if (error) {
        _scheduler.After(0.0, [ad = std::move(ad), error = *error] {
            if (!ad->IsDestroyed())
                ServiceScheduler::Deliver("ad failed-to-open event",
                                          [&] { ad->OnAdFullScreenContentFailed.Invoke(error); });
        });
        return;
    }
    // Holds the place until the queued step runs, so another `Show` in between gets
    // `AnotherAdShowing`.
    _opening = ad;
    _scheduler.After(0.0, [this, ad = std::move(ad), onReward = std::move(onReward)]() mutable {
        // Cleared even if `Open` then returns early for a destroyed ad, so that ad can't block
        // later shows.
        _opening.reset();
        Open(std::move(ad), std::move(onReward));
    });
}

void AdsService::Open(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) {
    if (ad->IsDestroyed())
        return;
    ++_openCounts[Index(ad->Format())];
    // Set before the events are raised, so their handlers find the ad showing and may call
    // `Close`. The local `ad` keeps it alive for the remaining events.
    _showing = Showing{ad, std::move(onReward), _scheduler.Now()};
    _runtime.SetPaused(true);
    _runtime.SetFocus(false);
    const Scenario::AdFormatScenario& scenario = ad->ScenarioAtLoad();
    const AdValue value{scenario.paidValueMicros, scenario.currencyCode};
    ServiceScheduler::Deliver("ad opened event", [&] { ad->OnAdFullScreenContentOpened.Invoke(); });
    ServiceScheduler::Deliver("ad impression event", [&] { ad->OnAdImpressionRecorded.Invoke(); });
    ServiceScheduler::Deliver("ad paid event", [&] { ad->OnAdPaid.Invoke(value); });
}

void AdsService::CheckAutoClose() {
    if (const auto left = TimeLeft(); left && *left <= 0.0)
        Close();
}

void AdsService::AddBanner(const std::shared_ptr<BannerView>& view) {
    // Entries whose view is gone are dropped on each add, which keeps the list from growing
    // without end. Destroyed views still held elsewhere stay, and `ForEachBanner` skips them.
    std::erase_if(_banners, [](const std::weak_ptr<BannerView>& weak) { return weak.expired(); });
    _banners.push_back(view);
}

void AdsService::LoadBanner(std::shared_ptr<BannerView> view, const AdRequest& request) {
    _loads.push_back(LoadRecord{AdFormat::Banner, view->AdUnitId(), request});
    const Scenario::AdFormatScenario scenario = _scenario.banner;
    const std::string responseId = "Banner-" + std::to_string(++_responseSerial);
    // A weak pointer lets the game drop the view during the latency; the load then ends without an
    // event.
    std::weak_ptr<BannerView> weak = view;
    _scheduler.After(scenario.loadLatency, [weak, scenario, responseId] {
        const auto view = weak.lock();
        if (!view || view->IsDestroyed())
            return;
        if (!scenario.fill) {
            ServiceScheduler::Deliver("banner load-failed event",
                                      [&] { view->OnBannerAdLoadFailed.Invoke(LoadError()); });
            return;
        }
        view->_response = ResponseInfo{responseId, StandInAdapterName};
        ServiceScheduler::Deliver("banner loaded event", [&] { view->OnBannerAdLoaded.Invoke(); });
        // Checked when the load completes: a hidden banner raises loaded but no impression or paid
        // event.
        if (view->IsVisible()) {
            const AdValue value{scenario.paidValueMicros, scenario.currencyCode};
            ServiceScheduler::Deliver("banner impression event",
                                      [&] { view->OnAdImpressionRecorded.Invoke(); });
            ServiceScheduler::Deliver("banner paid event", [&] { view->OnAdPaid.Invoke(value); });
        }
    });
}

} // namespace Services::Ads
