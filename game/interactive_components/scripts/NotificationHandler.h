// NotificationHandler: the game's one front to the local-notification service, kept for the whole run.
// Each launch starts by cancelling whatever an earlier run left pending; the hearts ask it for the
// hearts-filled notification; shutting down leaves one repeating reminder behind.
//
// Only the kept instance talks to the service. A second copy (its scene loaded again) destroys itself
// when it starts, and its deactivation must not add a reminder: otherwise reminders pile up, one more
// for every copy.
#pragma once

#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/util/TimeSpan.h"

#include <string>
#include <string_view>
#include <vector>

class NotificationHandler : public KvPersistentSingleton<NotificationHandler> {
public:
    // Editor-set: the reminder texts; an empty list sends no reminder.
    std::vector<std::string> notificationStrings;

    // Icon resources of the application, the same for every notification.
    static constexpr std::string_view SmallIcon = "icon_0";
    static constexpr std::string_view LargeIcon = "icon_1";
    static constexpr std::string_view Title = "Flyova 3D";
    static constexpr std::string_view CustomData = "Open From Notification";

    static constexpr Engine::TimeSpan ReminderFirstDelay{12, 0, 30};
    static constexpr Engine::TimeSpan ReminderInterval{12, 0, 0};
    // A delay at or below zero (an end that has just passed) is sent with this one instead, so the
    // notification is still delivered rather than dropped as already past.
    static constexpr Engine::TimeSpan SmallestDelay{0, 0, 1};

    // One notification after timeFromNow, with the two fixed icons.
    void ScheduleNotification(const std::string& title, const std::string& body, Engine::TimeSpan timeFromNow,
                              const std::string& customData);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // Initialises the service with every pending notification cancelled, once per run: at start, or
    // at the first request when one comes before the start (so that request is not cancelled with the
    // earlier run's leftovers).
    void InitializeOnce();
    void CheckOpenedFromNotification();
    void ScheduleReminder();

    // This is the instance kept for the run, not a copy about to destroy itself. Decided when it is
    // created, so shutdown needs no singleton lookup.
    bool _kept = false;
};
