// A signed length of time counted in 100-nanosecond ticks, the unit the wall clock and dates use.
// Whole parts (Days/Hours/Minutes/Seconds/Milliseconds) carry the sign of the span, so -90 s reads as
// -1 minute and -30 seconds; the Total* queries give the whole span as a fraction of one unit.
#pragma once

#include "engine/util/Culture.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    [[nodiscard]] static constexpr TimeSpan Zero() { return TimeSpan{}; }
    [[nodiscard]] static constexpr TimeSpan MaxValue() { return TimeSpan{INT64_MAX}; }
    [[nodiscard]] static constexpr TimeSpan MinValue() { return TimeSpan{INT64_MIN}; }
    [[nodiscard]] static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan{ticks}; }

    // Rounded to the nearest tick. NaN gives zero and out-of-range values clamp, both with a logged error.
    [[nodiscard]] static TimeSpan FromDays(double days);
    [[nodiscard]] static TimeSpan FromHours(double hours);
    [[nodiscard]] static TimeSpan FromMinutes(double minutes);
    [[nodiscard]] static TimeSpan FromSeconds(double seconds);
    [[nodiscard]] static TimeSpan FromMilliseconds(double milliseconds);

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
    }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const {
        return static_cast<double>(_ticks) / TicksPerMinute;
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(_ticks) / TicksPerSecond;
    }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(_ticks) / TicksPerMillisecond;
    }

    // Absolute length; the most negative span saturates instead of overflowing.
    [[nodiscard]] TimeSpan Duration() const;

    // Arithmetic saturates at the ends of the range with a logged error rather than wrapping.
    [[nodiscard]] TimeSpan operator-() const;
    [[nodiscard]] TimeSpan operator+(TimeSpan other) const;
    [[nodiscard]] TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the same in every culture.
    [[nodiscard]] std::string ToString() const;
    // A standard format: "c" (also "t", "T", or none) as above; "g" "[-][d:]h:mm:ss[.FFFFFFF]" and "G"
    // "[-]d:hh:mm:ss.fffffff", both with the culture's decimal separator. Or a custom one of
    // d..dddddddd, h hh, m mm, s ss (the parts, padded to the letters' count), f..fffffff (the
    // fraction's first digits), F..FFFFFFF (the same without trailing zeros), 'quoted' or \escaped
    // literals and %x for a lone letter; it writes no sign. Anything else, ":" and "." included, must
    // be escaped: a format that is not one of these logs an error naming it and gives the "c" form.
    [[nodiscard]] std::string ToString(std::string_view format,
                                       const Culture& culture = Culture::Current()) const;

private:
    int64_t _ticks = 0;
};

} // namespace Engine
