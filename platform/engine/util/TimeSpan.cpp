// Saturating arithmetic and text for TimeSpan.
#include "engine/util/TimeSpan.h"

#include "engine/core/Log.h"
#include "engine/util/AsciiText.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace Engine {

namespace {

using AsciiText::AppendPadded;

// Builds spans from fractional units, does arithmetic on their 64-bit tick count and writes them
// as text. Results that don't fit clamp to the nearest limit with a logged error instead of
// wrapping. For text, Split breaks the ticks into a sign and unsigned parts, which ToString,
// General or Custom then lay out. A format that none of them accepts is logged and falls back to
// the constant form, so formatting still yields text.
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

// The parts of a span's length; the sign is kept apart.
struct Parts {
    bool negative = false;
    uint64_t days = 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    unsigned seconds = 0;
    unsigned fraction = 0; // ticks within the second
};

// Each unit is divided out of the whole magnitude and then reduced by the size of the next larger
// unit; days have no larger unit and keep the full quotient.
Parts Split(int64_t ticks) {
    // The magnitude as unsigned, so the smallest span splits without overflow.
    Parts p;
    p.negative = ticks < 0;
    // Unsigned subtraction wraps modulo 2^64, so INT64_MIN becomes 2^63, which a signed negation
    // couldn't hold.
    const uint64_t magnitude = p.negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    p.days = magnitude / TimeSpan::TicksPerDay;
    p.hours = static_cast<unsigned>(magnitude / TimeSpan::TicksPerHour % 24);
    p.minutes = static_cast<unsigned>(magnitude / TimeSpan::TicksPerMinute % 60);
    p.seconds = static_cast<unsigned>(magnitude / TimeSpan::TicksPerSecond % 60);
    p.fraction = static_cast<unsigned>(magnitude % TimeSpan::TicksPerSecond);
    return p;
}

// The first `count` of the seven fraction digits; without trailing zeros when `trim` is set.
void AppendFraction(std::string& out, unsigned fraction, int count, bool trim) {
    std::string digits;
    // All seven places are written first so that each digit's position matches its decimal place;
    // 1200 ticks are "0001200", not "1200".
    AppendPadded(digits, fraction, 7);
    // Cuts without rounding. The count must not exceed 7, or resize would append null characters;
    // Custom checks this before calling.
    digits.resize(static_cast<size_t>(count));
    if (trim) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
    }
    out += digits;
}

// Writes the "g" and "G" layouts. With a point as decimal separator, 1 day, 2 hours, 3 minutes and
// 4 seconds is "1:2:03:04" in short form and "1:02:03:04.0000000" in full. The short form leaves
// out zero days and a zero fraction.
std::string General(const Parts& p, bool full, const Culture& culture) {
    std::string out = p.negative ? "-" : "";
    if (full || p.days > 0) {
        out += std::to_string(p.days);
        out += ':';
    }
    AppendPadded(out, p.hours, full ? 2 : 1);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (full || p.fraction != 0) {
        out += culture.DecimalSeparator();
        AppendFraction(out, p.fraction, 7, !full);
    }
    return out;
}

// Nothing when the format breaks the custom rules.
std::optional<std::string> Custom(const Parts& p, std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '%') {
            // A lone letter would read as a standard format, so "%h" marks it as custom.
            if (i + 1 >= format.size() ||
                std::string_view("dhmsfF").find(format[i + 1]) == std::string_view::npos) {
                return std::nullopt;
            }
            // Steps onto the letter after the percent sign, so the run below is counted from there
            // and "%hh" acts as "hh".
            c = format[++i];
        }
        size_t end = i;
        while (end < format.size() && format[end] == c) {
            ++end;
        }
        const int count = static_cast<int>(end - i);
        switch (c) {
        case 'd':
            if (count > 8) {
                return std::nullopt;
            }
            AppendPadded(out, p.days, count);
            break;
        case 'h':
        case 'm':
        case 's':
            if (count > 2) {
                return std::nullopt;
            }
            AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, count);
            break;
        case 'f':
        case 'F':
            if (count > 7) {
                return std::nullopt;
            }
            // The lower-case letter keeps trailing zeros and the upper-case one drops them, so
            // "FFF" writes nothing for a whole second.
            AppendFraction(out, p.fraction, count, c == 'F');
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                return std::nullopt;
            }
            out += format[i + 1];
            // Replaces the run length found above: an escape always spans two characters, even
            // when several backslashes stand together.
            end = i + 2;
            break;
        case '\'':
        case '"': {
            // Only the same kind of quote closes the literal, so the other kind can appear inside
            // it.
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            out += format.substr(i + 1, close - i - 1);
            end = close + 1;
            break;
        }
        default:
            // Literals must be quoted or escaped, separators included: "hh:mm" is refused at the
            // colon, while "hh':'mm" is accepted.
            return std::nullopt;
        }
        i = end;
    }
    return out;
}

// The result is ignored after an overflow, so the caller has to work out from its operands which
// limit was passed.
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
    // The smallest span has no positive counterpart; the negation operator turns it into MaxValue
    // and logs the error.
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
    // A sum overflows only when both operands have the same sign, so the sign of one gives the
    // direction.
    return Saturate(overflowed, result, other._ticks > 0);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result = 0;
    const bool overflowed = __builtin_sub_overflow(_ticks, other._ticks, &result);
    // Subtracting a negative span moves upwards, so the direction test is the reverse of the one
    // for addition.
    return Saturate(overflowed, result, other._ticks < 0);
}

// The constant form, independent of culture: days appear only when nonzero, followed by a point,
// and a nonzero fraction always has seven digits, as in "1.02:03:04.5000000".
std::string TimeSpan::ToString() const {
    const Parts p = Split(_ticks);
    char buffer[64];
    int length = 0;
    if (p.days > 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02u:%02u:%02u", p.negative ? "-" : "",
                               static_cast<unsigned long long>(p.days), p.hours, p.minutes, p.seconds);
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02u:%02u:%02u", p.negative ? "-" : "", p.hours,
                               p.minutes, p.seconds);
    }
    // Copied out before the fraction is printed, because that reuses the same buffer.
    std::string text(buffer, static_cast<size_t>(length));
    if (p.fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07u", p.fraction);
        text += buffer;
    }
    return text;
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return ToString();
    }
    if (format == "g" || format == "G") {
        return General(Split(_ticks), format == "G", culture);
    }
    // One letter is always a standard format; a custom one of a single letter takes a "%".
    if (format.size() > 1) {
        // Custom returns nothing for a format it can't read, and control then drops to the logged
        // fallback below.
        if (std::optional<std::string> text = Custom(Split(_ticks), format)) {
            return *text;
        }
    }
    Log::Error("TimeSpan: '" + std::string(format) + "' is not a time-span format; using \"c\"");
    return ToString();
}

} // namespace Engine
