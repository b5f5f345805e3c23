// The local-notification stand-in, one per runtime. Pending notifications live in their own table of
// the installed key-value store's file (apart from the game's keys), so they survive a restart; with no
// store installed they are kept in memory, with a warning once.
//
// Delivery follows the wall clock: a one-shot notification whose fire time has passed has been
// delivered and leaves the pending list; a repeating one stays, listed with its next fire time.
// Whether the app was opened from a notification is set at launch (--from-notification DATA).
#pragma once

#include "engine/core/Runtime.h"
#include "engine/util/TimeSpan.h"
#include "services/notifications/Notification.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class KeyValueStore;
}

namespace Services::Notifications {

class NotificationService final : public Engine::RuntimeSystem {
public:
    static constexpr std::string_view TableName = "services_notifications";

    explicit NotificationService(Engine::Runtime& runtime);

    [[nodiscard]] static NotificationService& Current();

    void Initialize(bool cancelPending);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    // Schedules at notification.fireTime; returns the id given to it.
    int Schedule(Notification notification);
    // Schedules `delay` from the wall clock's now.
    int ScheduleIn(Notification notification, Engine::TimeSpan delay);
    void Cancel(int id);
    void CancelAll();
    // By next fire time, then id.
    [[nodiscard]] std::vector<Notification> Pending();

    // The notification the app was opened from; nothing when it was started normally.
    [[nodiscard]] const std::optional<NotificationIntent>& GetLastIntent() const { return _launchIntent; }
    void SetLaunchIntent(NotificationIntent intent) { _launchIntent = std::move(intent); }
    void ClearLaunchIntent() { _launchIntent.reset(); }

private:
    // The installed store with the table made, or null (memory fallback).
    [[nodiscard]] Engine::KeyValueStore* Store();
    void DropDelivered(Engine::DateTime now);

    bool _initialized = false;
    bool _warnedNoStore = false;
    std::vector<Notification> _memory;
    int _nextMemoryId = 1;
    std::optional<NotificationIntent> _launchIntent;
};

} // namespace Services::Notifications
