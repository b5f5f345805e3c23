// KvInAppReviewManagerEvent: asks the in-app review manager to show the store's rating dialog.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class KvInAppReviewManagerEvents { RateAndReview = 0 };

// This list is written by hand, so a value added to the enum needs its pair here too.
constexpr auto EnumEntries(KvInAppReviewManagerEvents) {
    return std::array{
        std::pair{KvInAppReviewManagerEvents::RateAndReview, std::string_view{"RateAndReview"}}};
}

struct KvInAppReviewManagerEvent {
    KvInAppReviewManagerEvents Event = KvInAppReviewManagerEvents::RateAndReview;

    // One shared record serves every trigger, so the sender sets Event before passing it on.
    static KvInAppReviewManagerEvent _e;

    static void RateAndReview() {
        _e.Event = KvInAppReviewManagerEvents::RateAndReview;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined outside the struct because the type is still incomplete inside its own body.
inline KvInAppReviewManagerEvent KvInAppReviewManagerEvent::_e{};
