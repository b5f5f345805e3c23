// Scripted review-flow steps and the store page link.
#include "services/review/ReviewService.h"

#include "engine/core/Application.h"

namespace Services::Review {

// Plays the two steps of a review flow: a request yields numbered information, and a launch checks
// that number before using its scripted outcome. Each step counts the call at once and returns an
// unfinished operation, which a scheduled callback finishes after the latency. Outcomes are fixed
// at the call, so changing the script affects later calls only.
ReviewService::ReviewService(Engine::Runtime& runtime) : _scheduler(runtime.Get<ServiceScheduler>()) {}

ReviewService& ReviewService::Current() {
    return Engine::Runtime::Current().Get<ReviewService>();
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewService::RequestReviewFlow() {
    ++_requestCount;
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    const ReviewErrorCode outcome = _requestOutcome;
    // The number is used up even when the request is scripted to fail.
    const ReviewInfo info{_nextInfoId++};
    // Capturing the shared pointer by value keeps the operation alive until it finishes, even if
    // the caller drops it.
    _scheduler.After(_latency, [operation, outcome, info] {
        ServiceScheduler::Deliver("review flow request completion", [&] {
            if (outcome == ReviewErrorCode::NoError)
                operation->Finish(outcome, info);
            else
                operation->Finish(outcome);
        });
    });
    return operation;
}

std::shared_ptr<ReviewOperation<void>> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    ++_launchCount;
    auto operation = std::make_shared<ReviewOperation<void>>();
    // After two requests _nextInfoId is 3, so ids 1 and 2 pass, while 3 or a default-built 0
    // fails. An id isn't used up by a launch.
    const ReviewErrorCode outcome =
        info.id > 0 && info.id < _nextInfoId ? _launchOutcome : ReviewErrorCode::ErrorLaunchingFlow;
    _scheduler.After(_latency, [this, operation, outcome] {
        // Counted before the operation finishes, so code reacting to the completion sees the new
        // count.
        if (outcome == ReviewErrorCode::NoError)
            ++_dialogCount;
        ServiceScheduler::Deliver("review flow launch completion", [&] { operation->Finish(outcome); });
    });
    return operation;
}

std::string ReviewService::StorePageUrl(std::string_view applicationIdentifier) {
    return std::string(StoreWebHost) + std::string(StorePagePath) +
           "?id=" + std::string(applicationIdentifier);
}

void ReviewService::OpenStorePage() {
    Engine::Application::OpenURL(StorePageUrl(Engine::Application::Identifier()));
}

} // namespace Services::Review
