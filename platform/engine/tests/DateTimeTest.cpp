// Calendar parts, arithmetic, and text round trips in each culture.
#include "engine/util/DateTime.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Builds dates from calendar parts, shifts them by spans and months, and turns them into text and
// back under several cultures. FromParts and the arithmetic always return a date: on bad input
// they log and fall back to an end of the calendar. TryFromParts and Parse give an empty result
// instead. SetUp clears the captured log, so the log checks see only what their own case caused.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
};

TEST_F(DateTimeTest, PartsRoundTripThroughTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Covers the first and last years and the leap rule: 2000 has a February 29 because 400
    // divides it, and 2100 has none. The last day of 2400 is day 366 of its year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0},         {1970, 1, 1, 0, 0, 0},     {2000, 2, 29, 12, 0, 0},
        {2026, 12, 25, 15, 4, 5},   {2100, 2, 28, 23, 59, 59}, {2400, 12, 31, 0, 0, 1},
        {9999, 12, 31, 23, 59, 59},
    };
    for (const auto& c : cases) {
        const DateTime time = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(time.Year(), c.year);
        EXPECT_EQ(time.Month(), c.month) << c.year;
        EXPECT_EQ(time.Day(), c.day) << c.year;
        EXPECT_EQ(time.Hour(), c.hour) << c.year;
        EXPECT_EQ(time.Minute(), c.minute) << c.year;
        EXPECT_EQ(time.Second(), c.second) << c.year;
    }
    // Ties the tick count to the Unix epoch; the parts alone could round trip even if every date
    // were shifted.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromParts(2026, 12, 25).DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime::FromParts(2024, 12, 31).DayOfYear(), 366);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(DateTimeTest, BadPartsAreRefused) {
    EXPECT_FALSE(DateTime::TryFromParts(2026, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_FALSE(DateTime::TryFromParts(1900, 2, 29));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 13, 1));
    // Hours run from 0 to 23; 24 is refused, not carried into the next day.
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryFromParts(0, 1, 1));
    // April has 30 days. FromParts cannot return an empty result, so it logs and yields the
    // earliest date.
    EXPECT_EQ(DateTime::FromParts(2026, 4, 31), DateTime::MinValue());
    EXPECT_TRUE(Log::Contains("no such date", LogLevel::Error));
}

TEST_F(DateTimeTest, Arithmetic) {
    const DateTime start = DateTime::FromParts(2026, 12, 31, 23, 30, 0);
    const DateTime later = start + TimeSpan::FromMinutes(45);
    // 45 minutes after 23:30 crosses the day, the month and the year at once.
    EXPECT_EQ(later, DateTime::FromParts(2027, 1, 1, 0, 15, 0));
    EXPECT_EQ(later - start, TimeSpan::FromMinutes(45));
    EXPECT_EQ(start - later, TimeSpan::FromMinutes(-45));
    EXPECT_LT(start, later);
    EXPECT_EQ(later.Date(), DateTime::FromParts(2027, 1, 1));
    // February has no day 31, so the day is pulled back to the month's last, the 29th in 2024.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 31).AddMonths(1), DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(DateTime::FromParts(2024, 3, 15, 8, 0, 0).AddMonths(-3),
              DateTime::FromParts(2023, 12, 15, 8, 0, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(86400).ToUnixSeconds(), 86400);
    // One second before the epoch, so negative counts must survive the trip through 1969.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
}

TEST_F(DateTimeTest, LeavingTheCalendarClamps) {
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
    // The result is the very end of the calendar, not the first day of some earlier month.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    // One entry for each of the three operations above.
    EXPECT_EQ(Log::Count("leaves the calendar"), 3);
}

TEST_F(DateTimeTest, GeneralFormRoundTripsInEachCulture) {
    struct Case {
        const char* culture;
        DateTime time;
        const char* text;
    };
    // On the 12-hour clock 0:30 is written 12:30 AM and noon 12:00 PM, so the marker alone tells
    // them apart. The times are whole seconds because this form has no fraction and would lose one
    // on the way back.
    const Case cases[] = {
        {"en-US", DateTime::FromParts(2026, 12, 25, 15, 4, 5), "12/25/2026 3:04:05 PM"},
        {"en-US", DateTime::FromParts(2026, 1, 2, 0, 30, 0), "1/2/2026 12:30:00 AM"},
        {"en-US", DateTime::FromParts(2026, 1, 2, 12, 0, 0), "1/2/2026 12:00:00 PM"},
        {"", DateTime::FromParts(2026, 12, 25, 15, 4, 5), "12/25/2026 15:04:05"},
        {"", DateTime::FromParts(2026, 1, 2, 3, 4, 5), "01/02/2026 03:04:05"},
        {"de-DE", DateTime::FromParts(2026, 12, 25, 15, 4, 5), "25.12.2026 15:04:05"},
        {"en-GB", DateTime::FromParts(2026, 1, 2, 3, 4, 5), "02/01/2026 03:04:05"},
    };
    for (const auto& c : cases) {
        // Find's result is used unchecked, so every name in the table must be a known culture.
        const Culture& culture = *Culture::Find(c.culture);
        EXPECT_EQ(c.time.ToString(culture), c.text) << c.culture;
        EXPECT_EQ(DateTime::Parse(c.text, culture), c.time) << c.culture << " " << c.text;
    }
}

TEST_F(DateTimeTest, ParseIsLenientWhereSafe) {
    const Culture& us = *Culture::Find("en-US");
    const Culture& de = *Culture::Find("de-DE");
    // Seconds are zero because some of the texts below leave them out.
    const DateTime christmas = DateTime::FromParts(2026, 12, 25, 15, 4, 0);
    EXPECT_EQ(DateTime::Parse("  12/25/2026 3:04 pm ", us), christmas);
    EXPECT_EQ(DateTime::Parse("12/25/2026 15:04:00", us), christmas);
    // Without a time the result is midnight.
    EXPECT_EQ(DateTime::Parse("12/25/2026", us), christmas.Date());
    EXPECT_EQ(DateTime::Parse("25.12.2026 15:04", de), christmas);
    // The ISO form is read under a culture whose own dates look different.
    EXPECT_EQ(DateTime::Parse("2026-12-25T15:04:00", de), christmas);
    // The .5 is a fraction of a second, so 500 milliseconds and not 5.
    EXPECT_EQ(DateTime::Parse("2026-12-25T15:04:00.5", us), christmas + TimeSpan::FromMilliseconds(500));
}

TEST_F(DateTimeTest, ParseRefusesMalformedText) {
    const Culture& us = *Culture::Find("en-US");
    // Some entries are wrong only in this culture or combination: the dotted date is what de-DE
    // writes, and 13:00:00 would be fine without the PM.
    const char* bad[] = {"",
                         "yesterday",
                         "13/25/2026",
                         "2/30/2026",
                         "12/25/2026 13:00:00 PM",
                         "12/25/2026 3:04:05 XM",
                         "12/25/2026 3:04:05 PM x",
                         "25.12.2026 15:04:05",
                         "12/25/26"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::Parse(text, us)) << text;
    }
    // Refusing text is an ordinary outcome, reported by the empty result and not logged.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(DateTimeTest, CustomPatterns) {
    const DateTime time = DateTime::FromParts(2026, 3, 7, 9, 5, 2, 250);
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff", invariant), "2026-03-07 09:05:02.250");
    // The number of repeated letters sets the padding: M gives 3 where MM gives 03.
    EXPECT_EQ(time.ToString("d/M/yy h:m:s tt", invariant), "7/3/26 9:5:2 AM");
    // Quotes and backslashes keep letters literal; otherwise the y of Day and the t of at would be
    // read as pattern letters.
    EXPECT_EQ(time.ToString("'Day' dd \\a\\t HH", invariant), "Day 07 at 09");
    EXPECT_EQ(time.ToString("s", invariant), "2026-03-07T09:05:02");
    // A single letter picks a whole standard pattern. This one writes seven fraction digits, down
    // to the tick, so 250 milliseconds become 2500000.
    EXPECT_EQ(time.ToString("o", invariant), "2026-03-07T09:05:02.2500000");
    // The pattern has no time part, so the result is midnight of that day.
    EXPECT_EQ(DateTime::ParseExact("07-03-2026", "dd-MM-yyyy", invariant), time.Date());
}

} // namespace
} // namespace Engine
