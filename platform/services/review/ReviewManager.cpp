// Review-flow client calls, forwarded to the current runtime's stand-in.
#include "services/review/ReviewManager.h"

#include "services/review/ReviewService.h"

namespace Services::Review {

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::RequestReviewFlow() {
    return ReviewService::Current().RequestReviewFlow();
}

std::shared_ptr<ReviewOperation<void>> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    return ReviewService::Current().LaunchReviewFlow(info);
}

} // namespace Services::Review
