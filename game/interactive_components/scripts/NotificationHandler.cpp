// The hearts-filled notification, the shutdown reminder and the launch-time clean-up.
#include "game/interactive_components/scripts/NotificationHandler.h"

#include "services/notifications/NotificationService.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"

using Services::Notifications::Notification;
using Services::Notifications::NotificationService;

namespace {

// Fills the fields common to both kinds of notification. The repeat interval is left alone; only
// ScheduleReminder sets it.
Notification Make(const std::string& title, const std::string& body, const std::string& customData) {
    Notification n;
    n.title = title;
    n.text = body;
    n.smallIcon = std::string(NotificationHandler::SmallIcon);
    n.largeIcon = std::string(NotificationHandler::LargeIcon);
    n.customData = customData;
    return n;
}

} // namespace

void NotificationHandler::Awake() {
    // Asked before the base Awake, which may register this object; afterwards the answer could no
    // longer tell the first instance from a copy.
    const bool anotherIsKept = HasInstance();
    KvPersistentSingleton<NotificationHandler>::Awake();
    _kept = !anotherIsKept;
}

// The guard matters because initialising cancels what is pending: a second pass would drop a
// hearts notification scheduled earlier in this run.
void NotificationHandler::InitializeOnce() {
    NotificationService& service = NotificationService::Current();
    if (!service.IsInitialized())
        service.Initialize(true);
}

void NotificationHandler::Start() {
    KvPersistentSingleton<NotificationHandler>::Start();
    if (!_kept)
        return;
    InitializeOnce();
}

void NotificationHandler::OnEnable() {
    CheckOpenedFromNotification();
}

void NotificationHandler::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        CheckOpenedFromNotification();
}

void NotificationHandler::CheckOpenedFromNotification() {
    // Asked as the platform expects; the game does nothing with the answer.
    [[maybe_unused]] const auto& intent = NotificationService::Current().GetLastIntent();
}

// Copies leave here, so only the kept instance schedules a reminder.
void NotificationHandler::OnDisable() {
    if (!_kept)
        return;
    ScheduleReminder();
}

void NotificationHandler::ScheduleReminder() {
    // Returning early also keeps the random index from being used on an empty list.
    if (notificationStrings.empty())
        return;
    const int index = Engine::Random::Range(0, static_cast<int>(notificationStrings.size()));
    Notification n = Make(std::string(Title), notificationStrings[static_cast<std::size_t>(index)],
                          std::string(CustomData));
    // The first reminder comes 12 hours and 30 seconds after shutdown, then one every 12 hours.
    n.repeatInterval = ReminderInterval;
    InitializeOnce();
    NotificationService::Current().ScheduleIn(std::move(n), ReminderFirstDelay);
}

void NotificationHandler::ScheduleNotification(const std::string& title, const std::string& body,
                                               Engine::TimeSpan timeFromNow, const std::string& customData) {
    // A refill end 2 seconds in the past gives -2 seconds, which becomes a delay of 1 second.
    if (timeFromNow <= Engine::TimeSpan::Zero())
        timeFromNow = SmallestDelay;
    InitializeOnce();
    NotificationService::Current().ScheduleIn(Make(title, body, customData), timeFromNow);
}
