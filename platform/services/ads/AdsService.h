// The ads stand-in's state, one per runtime: SDK set-up, the scenario every load and show follows,
// what was asked (a recorder for tests), the banner views, and the full-screen ad on screen.
//
// Full-screen ads: Show is answered on a later frame. An ad that opens pauses the app and takes its
// focus (game frames stop, real time runs), then raises opened, impression and paid. It closes after
// the scenario's duration in real time, or when Close() is called (the overlay's close button); the
// game resumes and gets focus back first, and on the next frame a rewarded ad delivers its reward (when
// earned) and then every format raises closed. An ad that can't be shown raises failed-to-open instead.
// Overlapping loads are independent: each completes after its own latency with its own ad.
#pragma once

#include "engine/core/Runtime.h"
#include "services/ServiceScheduler.h"
#include "services/ads/AdTypes.h"
#include "services/ads/BannerView.h"
#include "services/ads/FullScreenAd.h"
#include "services/scenario/AdsScenario.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services::Ads {

class BannerView;

class AdsService final : public Engine::RuntimeSystem {
public:
    struct LoadRecord {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        AdRequest request;
    };

    explicit AdsService(Engine::Runtime& runtime);

    [[nodiscard]] static AdsService& Current();

    // SDK set-up ------------------------------------------------------------------------------------
    // The completion reports each scenario adapter as ready or not, after the scenario's init latency.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    // Events always arrive on the main thread here; the switch is kept so tests can see it was set.
    void SetRaiseAdEventsOnMainThread(bool value) { _raiseOnMainThread = value; }
    [[nodiscard]] bool RaisesAdEventsOnMainThread() const { return _raiseOnMainThread; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) {
        _configuration = configuration;
    }
    [[nodiscard]] const RequestConfiguration& GetRequestConfiguration() const { return _configuration; }

    // Scenario --------------------------------------------------------------------------------------
    [[nodiscard]] Scenario::AdsScenario& GetScenario() { return _scenario; }
    void SetScenario(Scenario::AdsScenario scenario) { _scenario = std::move(scenario); }
    // The app's --ads FILE. On a bad file the error is logged and the current scenario stays.
    bool LoadScenarioFile(const std::filesystem::path& file);

    // The full-screen ad on screen, for the desktop overlay ----------------------------------------
    [[nodiscard]] bool IsShowingFullScreenAd() const { return _showing.has_value(); }
    [[nodiscard]] std::optional<AdFormat> ShowingFormat() const;
    // Real seconds until it closes by itself; nothing when no ad shows or it waits for Close().
    [[nodiscard]] std::optional<double> TimeLeft() const;
    // Closes the ad on screen; false when there is none.
    bool Close();
    // Banner views created and not destroyed that the game still holds, in creation order.
    [[nodiscard]] std::vector<std::shared_ptr<BannerView>> Banners() const;
    // Calls visit(BannerView&) for each banner Banners() would list, in its order, without the list.
    template <class Visit> void ForEachBanner(Visit&& visit) const {
        for (const auto& weak : _banners)
            if (auto view = weak.lock(); view && !view->IsDestroyed())
                visit(*view);
    }

    // Recorder --------------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<LoadRecord>& Loads() const { return _loads; }
    [[nodiscard]] int LoadCount(AdFormat format) const;
    // Full-screen ads that opened, per format.
    [[nodiscard]] int OpenCount(AdFormat format) const;
    [[nodiscard]] int InitializeCount() const { return _initializeCount; }

    // Used by the ad classes ------------------------------------------------------------------------
    template <class T>
    void LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                        std::function<void(std::shared_ptr<T>, std::optional<AdError>)> completion);
    void Show(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);
    void LoadBanner(std::shared_ptr<BannerView> view, const AdRequest& request);
    void AddBanner(const std::shared_ptr<BannerView>& view);

private:
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(const Reward&)> onReward;
        double openedAt = 0.0;
    };

    FullScreenAd::Loaded BeginLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request);
    [[nodiscard]] static AdError LoadError();
    [[nodiscard]] std::optional<AdError> ShowError(const FullScreenAd& ad) const;
    void Open(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);
    void CheckAutoClose();

    Engine::Runtime& _runtime;
    ServiceScheduler& _scheduler;
    Scenario::AdsScenario _scenario;
    RequestConfiguration _configuration;
    bool _raiseOnMainThread = false;
    bool _initialized = false;
    int _initializeCount = 0;
    std::vector<LoadRecord> _loads;
    std::vector<int> _openCounts = std::vector<int>(4, 0);
    int _responseSerial = 0;
    std::vector<std::weak_ptr<BannerView>> _banners;
    // An ad whose show was accepted but which has not opened yet counts as on screen for other shows.
    std::shared_ptr<FullScreenAd> _opening;
    std::optional<Showing> _showing;
};

template <class T>
void AdsService::LoadFullScreen(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                                std::function<void(std::shared_ptr<T>, std::optional<AdError>)> completion) {
    FullScreenAd::Loaded loaded = BeginLoad(format, adUnitId, request);
    const double latency = loaded.scenario.loadLatency;
    _scheduler.After(
        latency, [this, loaded = std::move(loaded), completion = std::move(completion)]() mutable {
            if (!completion)
                return;
            if (!loaded.scenario.fill) {
                ServiceScheduler::Deliver("ad load completion", [&] { completion(nullptr, LoadError()); });
                return;
            }
            loaded.loadedAt = _scheduler.Now();
            auto ad = std::make_shared<T>(AdKey{}, std::move(loaded));
            ServiceScheduler::Deliver("ad load completion", [&] { completion(std::move(ad), std::nullopt); });
        });
}

} // namespace Services::Ads
