// A calendar date and clock time counted in 100-nanosecond ticks since 0001-01-01 00:00:00, without a
// time zone: the wall clock hands out local time, and DateTimeOffset pairs a time with its UTC offset.
// Text follows a culture's patterns; parsing never throws and gives nothing on malformed text.
#pragma once

#include "engine/util/Culture.h"
#include "engine/util/EnumNames.h"
#include "engine/util/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

constexpr auto EnumEntries(DayOfWeek) {
    return std::array{std::pair{DayOfWeek::Sunday, std::string_view{"Sunday"}},
                      std::pair{DayOfWeek::Monday, std::string_view{"Monday"}},
                      std::pair{DayOfWeek::Tuesday, std::string_view{"Tuesday"}},
                      std::pair{DayOfWeek::Wednesday, std::string_view{"Wednesday"}},
                      std::pair{DayOfWeek::Thursday, std::string_view{"Thursday"}},
                      std::pair{DayOfWeek::Friday, std::string_view{"Friday"}},
                      std::pair{DayOfWeek::Saturday, std::string_view{"Saturday"}}};
}

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] clamp to the nearest end.
    constexpr explicit DateTime(int64_t ticks)
        : _ticks(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks) {}

    [[nodiscard]] static constexpr DateTime MinValue() { return DateTime{}; }
    [[nodiscard]] static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }

    // Nothing when a part is out of range (month 13, February 30, hour 24, ...).
    [[nodiscard]] static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0,
                                                              int minute = 0, int second = 0,
                                                              int millisecond = 0);
    // As TryFromParts, but bad parts log an error and give MinValue.
    [[nodiscard]] static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0);
    [[nodiscard]] static DateTime FromUnixSeconds(int64_t seconds);
    [[nodiscard]] int64_t ToUnixSeconds() const;

    [[nodiscard]] static constexpr bool IsLeapYear(int year) {
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }
    // Zero for a month outside 1..12.
    [[nodiscard]] static int DaysInMonth(int year, int month);

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] Engine::DayOfWeek DayOfWeek() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    [[nodiscard]] int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    [[nodiscard]] int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    [[nodiscard]] int Millisecond() const {
        return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    // Midnight of the same day, and the time since then.
    [[nodiscard]] DateTime Date() const { return DateTime{_ticks - _ticks % TimeSpan::TicksPerDay}; }
    [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan{_ticks % TimeSpan::TicksPerDay}; }

    // Results past either end of the calendar clamp with a logged error.
    [[nodiscard]] DateTime Add(TimeSpan span) const;
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan{ticks}); }
    [[nodiscard]] DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    [[nodiscard]] DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // Calendar months: the day clamps to the end of a shorter month (Jan 31 + 1 month = Feb 28/29).
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    [[nodiscard]] DateTime operator+(TimeSpan span) const { return Add(span); }
    [[nodiscard]] DateTime operator-(TimeSpan span) const { return Add(-span); }
    [[nodiscard]] TimeSpan operator-(DateTime other) const { return TimeSpan{_ticks - other._ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    // The culture's general form: short date, a space, long time ("12/25/2026 3:04:05 PM" in en-US).
    [[nodiscard]] std::string ToString(const Culture& culture = Culture::Current()) const;
    // A standard letter ("d" short date, "t"/"T" short/long time, "g"/"G" general, "s" sortable,
    // "o" round trip with seven fraction digits) or a custom pattern of the letter codes
    // (yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt t; MMM/MMMM and ddd/dddd the culture's
    // abbreviated and full month and day names; "/" and ":" the culture's date and time separators;
    // quoted literals, \ escapes).
    [[nodiscard]] std::string ToString(std::string_view format,
                                       const Culture& culture = Culture::Current()) const;

    // Reads the culture's general form (date alone gives midnight; seconds may be left out; a 12-hour
    // culture also takes a 24-hour time without designator) or "yyyy-MM-dd[THH:mm:ss[.fffffff]]".
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text,
                                                       const Culture& culture = Culture::Current());
    // Reads exactly one pattern of letter codes; surrounding white space is ignored. Month and day names
    // are not read.
    [[nodiscard]] static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                                            const Culture& culture = Culture::Current());

private:
    int64_t _ticks = 0;
};

} // namespace Engine
