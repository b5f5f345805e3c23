// ISO 8601 text for DateTimeOffset.
#include "engine/util/DateTimeOffset.h"

#include "engine/core/Log.h"
#include "engine/util/AsciiText.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

// Takes exactly count digits off the front of text, so each call leaves the view at the next
// field. Digits beyond count stay for the caller to deal with. On failure text is not advanced,
// but value may already hold a partial number.
bool ReadDigits(std::string_view& text, int count, int& value) {
    if (static_cast<int>(text.size()) < count) {
        return false;
    }
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[static_cast<size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(static_cast<size_t>(count));
    return true;
}

// Consumes c only if it comes next; otherwise text is unchanged, so a caller can ignore the result
// to make a character optional.
bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

} // namespace

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset) : _clockTime(clockTime), _offset(offset) {
    // Integer division truncates toward zero, so 90 seconds becomes 1 minute and -90 seconds
    // becomes -1 minute.
    const int64_t wholeMinutes = offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute;
    if (offset > MaxOffset || offset < -MaxOffset || wholeMinutes != offset.Ticks()) {
        Log::Error("DateTimeOffset: offset " + offset.ToString() +
                   " is not whole minutes within 14 hours; clamped");
        _offset = std::clamp(TimeSpan{wholeMinutes}, -MaxOffset, MaxOffset);
    }
}

std::string DateTimeOffset::ToIso8601() const {
    // The sign comes from the total minutes because the hour part alone loses it: -30 minutes must
    // print as "-00:30". An offset of -330 minutes has magnitude 330 and prints as "-05:30".
    const int64_t offsetMinutes = _offset.Ticks() / TimeSpan::TicksPerMinute;
    const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[48];
    const int length = std::snprintf(
        buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", _clockTime.Year(),
        _clockTime.Month(), _clockTime.Day(), _clockTime.Hour(), _clockTime.Minute(), _clockTime.Second(),
        offsetMinutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    return std::string(buffer, static_cast<size_t>(length));
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso8601(std::string_view text) {
    text = AsciiText::Trim(text);
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Short-circuiting runs these reads strictly left to right, each starting where the last one
    // stopped. Only the shape is checked here; ranges wait for TryFromParts below.
    if (!ReadDigits(text, 4, year) || !Expect(text, '-') || !ReadDigits(text, 2, month) ||
        !Expect(text, '-') || !ReadDigits(text, 2, day) || !Expect(text, 'T') || !ReadDigits(text, 2, hour) ||
        !Expect(text, ':') || !ReadDigits(text, 2, minute) || !Expect(text, ':') ||
        !ReadDigits(text, 2, second)) {
        return std::nullopt;
    }
    int64_t fractionTicks = 0;
    if (Expect(text, '.')) {
        // The scale drops tenfold before each digit is added: ".25" gives 2 * 1,000,000 + 5 *
        // 100,000 = 2,500,000 ticks. After seven digits it is 1 and further digits add nothing.
        int64_t scale = TimeSpan::TicksPerSecond;
        int digits = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            // Digits past the tick resolution are read and dropped.
            if (scale > 1) {
                scale /= 10;
                fractionTicks += (text.front() - '0') * scale;
            }
            text.remove_prefix(1);
            ++digits;
        }
        // A point with no digit after it is malformed.
        if (digits == 0) {
            return std::nullopt;
        }
    }
    TimeSpan offset;
    if (Expect(text, 'Z')) {
        offset = TimeSpan::Zero();
    } else {
        if (text.empty() || (text.front() != '+' && text.front() != '-')) {
            return std::nullopt;
        }
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!ReadDigits(text, 2, offsetHours)) {
            return std::nullopt;
        }
        // The colon is optional, so the result is ignored.
        Expect(text, ':');
        if (!ReadDigits(text, 2, offsetMinutes) || offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = TimeSpan{offsetHours, offsetMinutes, 0};
        // Tested before the sign is applied, so one comparison covers both directions. "+14:30" is
        // rejected here, whereas the constructor would clamp it.
        if (offset > MaxOffset) {
            return std::nullopt;
        }
        if (negative) {
            offset = -offset;
        }
    }
    // Leftover characters make the whole text malformed, as in "+01:00x".
    if (!text.empty()) {
        return std::nullopt;
    }
    const auto clock = DateTime::TryFromParts(year, month, day, hour, minute, second);
    if (!clock) {
        return std::nullopt;
    }
    // TryFromParts goes no finer than milliseconds, so the fraction is added as ticks afterwards.
    return DateTimeOffset{clock->AddTicks(fractionTicks), offset};
}

} // namespace Engine
