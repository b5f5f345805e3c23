// Saturating arithmetic and text for TimeSpan.
#include "engine/util/TimeSpan.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) {
        Log::Error(std::string("TimeSpan::From") + what + ": value is NaN; using zero");
        return TimeSpan::Zero();
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable, so these comparisons are exact at the edges.
    if (ticks >= 9223372036854775808.0) {
        Log::Error(std::string("TimeSpan::From") + what + ": value is too large; clamped");
        return TimeSpan::MaxValue();
    }
    if (ticks < -9223372036854775808.0) {
        Log::Error(std::string("TimeSpan::From") + what + ": value is too small; clamped");
        return TimeSpan::MinValue();
    }
    return TimeSpan{static_cast<int64_t>(ticks)};
}

TimeSpan Saturate(bool overflowed, int64_t result, bool towardsMax) {
    if (!overflowed) {
        return TimeSpan{result};
    }
    Log::Error("TimeSpan: arithmetic overflow; clamped");
    return towardsMax ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay, "Days");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour, "Hours");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "Minutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "Seconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "Milliseconds");
}

TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == INT64_MIN) {
        Log::Error("TimeSpan: negating the smallest span; clamped");
        return MaxValue();
    }
    return TimeSpan{-_ticks};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t result = 0;
    const bool overflowed = __builtin_add_overflow(_ticks, other._ticks, &result);
    return Saturate(overflowed, result, other._ticks > 0);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result = 0;
    const bool overflowed = __builtin_sub_overflow(_ticks, other._ticks, &result);
    return Saturate(overflowed, result, other._ticks < 0);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the smallest span prints without overflow.
    const bool negative = _ticks < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const auto hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    const auto minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    const auto fraction = static_cast<unsigned>(magnitude % TicksPerSecond);

    char buffer[64];
    int length = 0;
    if (days > 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02u:%02u:%02u", negative ? "-" : "",
                               static_cast<unsigned long long>(days), hours, minutes, seconds);
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02u:%02u:%02u", negative ? "-" : "", hours, minutes,
                               seconds);
    }
    std::string text(buffer, static_cast<size_t>(length));
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    return text;
}

} // namespace Engine
