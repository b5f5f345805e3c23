// Wall clock sources: the system clock in local time, or whatever a test installs.
#include "engine/util/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {

namespace {

// Gives local time, UTC and the offset between them, either from the system clock or from
// functions held in one process-wide Source. A non-empty localNow is the switch: while it is set,
// UTC comes from subtracting the offset from it; otherwise local time comes from adding the
// machine's offset to UTC. The installed functions run with the mutex held, so they must not call
// back into a method that locks it, such as Now or SetSource.
struct Source {
    std::mutex mutex;
    std::function<DateTime()> localNow;
    std::function<TimeSpan()> localOffset;
};

Source& CurrentSource() {
    static Source source;
    return source;
}

} // namespace

DateTime WallClock::SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One unit of this duration is 100 ns, the same as a DateTime tick, so one second after the
    // Unix epoch adds 10,000,000 to UnixEpochTicks.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime{DateTime::UnixEpochTicks + ticks.count()};
}

TimeSpan WallClock::SystemLocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails the offset is zero, and Now then equals UTC.
    if (localtime_r(&now, &local) == nullptr) {
        return TimeSpan::Zero();
    }
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 7200 becomes
    // 72,000,000,000 ticks, or +02:00.
    return TimeSpan::FromTicks(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime WallClock::Now() {
    Source& source = CurrentSource();
    {
        std::lock_guard lock(source.mutex);
        if (source.localNow) {
            return source.localNow();
        }
    }
    return SystemUtcNow() + SystemLocalOffset();
}

TimeSpan WallClock::LocalOffset() {
    Source& source = CurrentSource();
    {
        std::lock_guard lock(source.mutex);
        if (source.localNow) {
            return source.localOffset ? source.localOffset() : TimeSpan::Zero();
        }
    }
    return SystemLocalOffset();
}

DateTime WallClock::UtcNow() {
    Source& source = CurrentSource();
    {
        std::lock_guard lock(source.mutex);
        if (source.localNow) {
            // With a local time of 12:00 and an offset of +02:00 this returns 10:00; without an
            // offset function, local time and UTC are the same.
            const TimeSpan offset = source.localOffset ? source.localOffset() : TimeSpan::Zero();
            return source.localNow() - offset;
        }
    }
    return SystemUtcNow();
}

DateTimeOffset WallClock::NowWithOffset() {
    Source& source = CurrentSource();
    {
        std::lock_guard lock(source.mutex);
        if (source.localNow) {
            const TimeSpan offset = source.localOffset ? source.localOffset() : TimeSpan::Zero();
            return DateTimeOffset{source.localNow(), offset};
        }
    }
    // One reading of the offset for both parts, so a change of daylight saving can't split them.
    const TimeSpan offset = SystemLocalOffset();
    return DateTimeOffset{SystemUtcNow() + offset, offset};
}

void WallClock::SetSource(std::function<DateTime()> localNow, std::function<TimeSpan()> localOffset) {
    Source& source = CurrentSource();
    std::lock_guard lock(source.mutex);
    source.localNow = std::move(localNow);
    // An offset function without a time function is dropped, so it can't linger after a return to
    // the system clock. Both change under one lock, so no reader pairs a new time with an old
    // offset.
    source.localOffset = source.localNow ? std::move(localOffset) : std::function<TimeSpan()>{};
}

void WallClock::UseSystemClock() {
    SetSource({}, {});
}

bool WallClock::UsesSystemClock() {
    Source& source = CurrentSource();
    std::lock_guard lock(source.mutex);
    return !source.localNow;
}

} // namespace Engine
