// The review-flow client the game creates: its two steps go to the runtime's review stand-in.
#pragma once

#include "services/review/ReviewOperation.h"

#include <memory>

namespace Services::Review {

class ReviewManager {
public:
    [[nodiscard]] std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    [[nodiscard]] std::shared_ptr<ReviewOperation<void>> LaunchReviewFlow(const ReviewInfo& info);
};

} // namespace Services::Review
