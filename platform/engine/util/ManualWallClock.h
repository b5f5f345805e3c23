// A wall clock for tests: while one exists it is the wall clock's source, and it moves only when told,
// forward or backward. Destroying it puts the system clock back.
#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <atomic>

namespace Engine {

class ManualWallClock {
public:
    explicit ManualWallClock(DateTime start = DateTime::FromParts(2026, 1, 1), TimeSpan offset = {});
    ~ManualWallClock();
    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    void Set(DateTime localNow) { _ticks.store(localNow.Ticks()); }
    // A negative span moves the clock back.
    void Advance(TimeSpan span) { Set(Now() + span); }
    void SetOffset(TimeSpan offset) { _offsetTicks.store(offset.Ticks()); }

    [[nodiscard]] DateTime Now() const { return DateTime{_ticks.load()}; }
    [[nodiscard]] TimeSpan Offset() const { return TimeSpan{_offsetTicks.load()}; }

private:
    // Atomic so a service thread may read the time while the test moves it.
    std::atomic<int64_t> _ticks;
    std::atomic<int64_t> _offsetTicks;
};

} // namespace Engine
