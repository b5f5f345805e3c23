// A local notification as it is scheduled and listed, and what the app was opened with.
#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <optional>
#include <string>

namespace Services::Notifications {

struct Notification {
    int id = 0; // given by Schedule
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
    // Local wall-clock time of the (first) delivery.
    Engine::DateTime fireTime;
    // Set for a repeating notification: the time between deliveries.
    std::optional<Engine::TimeSpan> repeatInterval;

    friend bool operator==(const Notification&, const Notification&) = default;
};

// The notification the app was opened from.
struct NotificationIntent {
    int id = 0; // 0 when only the data is known (--from-notification)
    std::string customData;
};

} // namespace Services::Notifications
