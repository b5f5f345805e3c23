// The store-review stand-in, one per runtime: it answers the review flow's request and launch steps
// with scripted error codes after a latency, records what was asked, and builds the store page link.
// Game code talks to it through a ReviewManager client.
#pragma once

#include "engine/core/Runtime.h"
#include "services/ServiceScheduler.h"
#include "services/review/ReviewOperation.h"

#include <memory>
#include <string>
#include <string_view>

namespace Services::Review {

class ReviewService final : public Engine::RuntimeSystem {
public:
    // The store's web host for application pages; a placeholder until the real host is chosen.
    static constexpr std::string_view StoreWebHost = "https://store.example.invalid";
    static constexpr std::string_view StorePagePath = "/store/apps/details";

    explicit ReviewService(Engine::Runtime& runtime);

    [[nodiscard]] static ReviewService& Current();

    [[nodiscard]] std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    // A launch with information that no request gave fails with ErrorLaunchingFlow.
    [[nodiscard]] std::shared_ptr<ReviewOperation<void>> LaunchReviewFlow(const ReviewInfo& info);

    // "<host>/store/apps/details?id=<identifier>"
    [[nodiscard]] static std::string StorePageUrl(std::string_view applicationIdentifier);
    // Opens this application's store page through the engine's links.
    static void OpenStorePage();

    // Scripting -------------------------------------------------------------------------------------
    void SetRequestOutcome(ReviewErrorCode code) { _requestOutcome = code; }
    void SetLaunchOutcome(ReviewErrorCode code) { _launchOutcome = code; }
    // Real seconds each step takes (default 0.2).
    void SetLatency(double seconds) { _latency = seconds; }

    // Recorder --------------------------------------------------------------------------------------
    [[nodiscard]] int RequestCount() const { return _requestCount; }
    [[nodiscard]] int LaunchCount() const { return _launchCount; }
    // Launches that ended without error: the rating dialog would have been offered.
    [[nodiscard]] int DialogCount() const { return _dialogCount; }

private:
    ServiceScheduler& _scheduler;
    ReviewErrorCode _requestOutcome = ReviewErrorCode::NoError;
    ReviewErrorCode _launchOutcome = ReviewErrorCode::NoError;
    double _latency = 0.2;
    int _requestCount = 0;
    int _launchCount = 0;
    int _dialogCount = 0;
    int _nextInfoId = 1;
};

} // namespace Services::Review
