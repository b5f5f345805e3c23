// The local wall clock: today's date and time for daily rewards, notifications and stored stamps.
// It is apart from the frame clock on purpose: frame time stops with the time scale and a pause,
// the wall clock never does. Tests swap the source (see ManualWallClock) to move it either way.
#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/DateTimeOffset.h"
#include "engine/util/TimeSpan.h"

#include <functional>

namespace Engine {

class WallClock {
public:
    // Local time from the current source.
    [[nodiscard]] static DateTime Now();
    [[nodiscard]] static DateTime UtcNow();
    // The local offset from UTC: the machine's for the system clock, +00:00 for a replaced source unless
    // it says otherwise.
    [[nodiscard]] static TimeSpan LocalOffset();
    [[nodiscard]] static DateTimeOffset NowWithOffset();

    // Replaces the source. An empty `localNow` goes back to the system clock.
    static void SetSource(std::function<DateTime()> localNow, std::function<TimeSpan()> localOffset = {});
    static void UseSystemClock();
    [[nodiscard]] static bool UsesSystemClock();

    // The machine's clock, whatever the source is.
    [[nodiscard]] static DateTime SystemUtcNow();
    [[nodiscard]] static TimeSpan SystemLocalOffset();
};

} // namespace Engine
