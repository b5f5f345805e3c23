// Local notifications kept in their own table of the store file.
#include "services/notifications/NotificationService.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/util/WallClock.h"

#include <algorithm>
#include <string>

namespace Services::Notifications {

namespace {

using Engine::SqlValue;

// Schedules, cancels and lists local notifications in a table of the current key-value store. Each
// operation asks Store for it anew; with no store, or when an insert fails, the notification goes
// to the _memory list instead. Cancel, CancelAll and DropDelivered therefore clear both places,
// and Pending merges them into one sorted list. Times are kept as ticks, and a NULL in
// repeat_ticks marks a notification that fires once.
const std::string CreateTable =
    "CREATE TABLE IF NOT EXISTS " + std::string(NotificationService::TableName) +
    " (id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL,"
    " small_icon TEXT NOT NULL, large_icon TEXT NOT NULL, custom_data TEXT NOT NULL,"
    " fire_ticks INTEGER NOT NULL, repeat_ticks INTEGER)";

// SQL can't bind a table name as a parameter, so it is joined into the text here; values go
// through ?1, ?2 and so on.
std::string Sql(std::string_view before, std::string_view after = {}) {
    return std::string(before) + std::string(NotificationService::TableName) + std::string(after);
}

std::string TextOf(const SqlValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string{};
}

// A NULL column gives nothing, which is how Pending tells a one-time notification from a repeating
// one.
std::optional<std::int64_t> IntegerOf(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    return std::nullopt;
}

// The first delivery at or after `now` of a repeating notification.
Engine::DateTime NextFire(const Notification& n, Engine::DateTime now) {
    // Besides the cases with nothing to advance, this keeps a zero or negative interval away from
    // the division below.
    if (!n.repeatInterval || n.fireTime >= now || n.repeatInterval->Ticks() <= 0)
        return n.fireTime;
    const std::int64_t interval = n.repeatInterval->Ticks();
    const std::int64_t behind = (now - n.fireTime).Ticks();
    // Rounds up to whole intervals. With fireTime 100, interval 10 and now 125, behind is 25 and
    // steps is 34 / 10 = 3, giving 130; with now 120, steps is 29 / 10 = 2, giving 120, so a
    // delivery due exactly now counts.
    const std::int64_t steps = (behind + interval - 1) / interval;
    return n.fireTime.AddTicks(steps * interval);
}

} // namespace

NotificationService::NotificationService(Engine::Runtime&) {}

NotificationService& NotificationService::Current() {
    return Engine::Runtime::Current().Get<NotificationService>();
}

Engine::KeyValueStore* NotificationService::Store() {
    Engine::KeyValueStore* store = Engine::Prefs::Current();
    if (!store) {
        if (!_warnedNoStore)
            Engine::Log::Warning(
                "Notifications: no key-value store installed; pending notifications are kept in "
                "memory only");
        _warnedNoStore = true;
        return nullptr;
    }
    // Run on each call, because the current store may be a new one without the table; IF NOT
    // EXISTS makes the repeat harmless.
    store->Execute(CreateTable);
    return store;
}

void NotificationService::Initialize(bool cancelPending) {
    _initialized = true;
    if (cancelPending)
        CancelAll();
}

int NotificationService::Schedule(Notification n) {
    Engine::KeyValueStore* store = Store();
    if (!store) {
        n.id = _nextMemoryId++;
        _memory.push_back(n);
        return n.id;
    }
    // Replaces any id the caller set. MAX over an empty table is NULL, which COALESCE turns into
    // 0, so the first id is 1; with ids 1 and 4 stored, the next is 5.
    const auto next = store->Query(Sql("SELECT COALESCE(MAX(id), 0) + 1 FROM "));
    n.id = next && !next->empty() && !next->front().empty()
               ? static_cast<int>(IntegerOf(next->front()[0]).value_or(1))
               : 1;
    // One-time notifications must be stored with NULL here, as DropDelivered deletes by that test.
    const SqlValue repeat = n.repeatInterval ? SqlValue{n.repeatInterval->Ticks()} : SqlValue{nullptr};
    const bool stored =
        store->Execute(Sql("INSERT INTO ",
                           " (id, title, body, small_icon, large_icon, custom_data, fire_ticks, repeat_ticks)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                       {std::int64_t{n.id}, n.title, n.text, n.smallIcon, n.largeIcon, n.customData,
                        n.fireTime.Ticks(), repeat});
    if (!stored) {
        Engine::Log::Error("Notifications: '" + n.title +
                           "' could not be stored; it is kept for this run only");
        _memory.push_back(n);
    }
    return n.id;
}

int NotificationService::ScheduleIn(Notification notification, Engine::TimeSpan delay) {
    // Overwrites any fireTime the caller filled in.
    notification.fireTime = Engine::WallClock::Now() + delay;
    return Schedule(std::move(notification));
}

void NotificationService::Cancel(int id) {
    std::erase_if(_memory, [id](const Notification& n) { return n.id == id; });
    if (Engine::KeyValueStore* store = Store())
        store->Execute(Sql("DELETE FROM ", " WHERE id = ?1"), {std::int64_t{id}});
}

void NotificationService::CancelAll() {
    _memory.clear();
    if (Engine::KeyValueStore* store = Store())
        store->Execute(Sql("DELETE FROM "));
}

void NotificationService::DropDelivered(Engine::DateTime now) {
    // Only one-time notifications are dropped, including one due exactly now. Repeating ones stay
    // however old their first delivery is, until they are cancelled.
    std::erase_if(_memory, [now](const Notification& n) { return !n.repeatInterval && n.fireTime <= now; });
    if (Engine::KeyValueStore* store = Store())
        store->Execute(Sql("DELETE FROM ", " WHERE repeat_ticks IS NULL AND fire_ticks <= ?1"),
                       {now.Ticks()});
}

std::vector<Notification> NotificationService::Pending() {
    // Read once, so that dropping delivered notifications and working out the next deliveries use
    // the same moment.
    const Engine::DateTime now = Engine::WallClock::Now();
    DropDelivered(now);
    std::vector<Notification> pending = _memory;
    if (Engine::KeyValueStore* store = Store()) {
        const auto rows =
            store->Query(Sql("SELECT id, title, body, small_icon, large_icon, custom_data, fire_ticks,"
                             " repeat_ticks FROM "));
        // A failed query counts as no rows, so the notifications in memory are still returned.
        for (const Engine::SqlRow& row : rows.value_or(std::vector<Engine::SqlRow>{})) {
            // The size test comes first, so no column is read from a short row; a row that fails
            // is skipped but stays in the table.
            const auto id = row.size() == 8 ? IntegerOf(row[0]) : std::nullopt;
            const auto fire = row.size() == 8 ? IntegerOf(row[6]) : std::nullopt;
            if (!id || !fire) {
                Engine::Log::Error("Notifications: skipping a malformed row of " + std::string(TableName));
                continue;
            }
            Notification n{static_cast<int>(*id), TextOf(row[1]), TextOf(row[2]),          TextOf(row[3]),
                           TextOf(row[4]),        TextOf(row[5]), Engine::DateTime{*fire}, std::nullopt};
            if (const auto repeat = IntegerOf(row[7]))
                n.repeatInterval = Engine::TimeSpan{*repeat};
            pending.push_back(std::move(n));
        }
    }
    // Moves only the returned copies forward; the stored first delivery stays as it was. This has
    // to happen before the sort, which orders by the next delivery.
    for (Notification& n : pending)
        n.fireTime = NextFire(n, now);
    // The id settles equal times, since std::sort doesn't keep the order of equal elements.
    std::sort(pending.begin(), pending.end(), [](const Notification& a, const Notification& b) {
        return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.id < b.id;
    });
    return pending;
}

} // namespace Services::Notifications
