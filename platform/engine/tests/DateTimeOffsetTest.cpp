// ISO 8601 with a UTC offset: writing, reading and refusing.
#include "engine/util/DateTimeOffset.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Writes date-times with a UTC offset as ISO 8601 text, reads them back, and checks which texts
// are refused. A value pairs a clock time with its offset; the text shows that clock time
// unshifted, and UTC comes from subtracting the offset. Parsing answers bad text with an empty
// result, whereas the constructor clamps an offset that is too large and logs an error.
TEST(DateTimeOffsetTest, RoundTripsWithOffset) {
    struct Case {
        const char* name;
        DateTimeOffset value;
        const char* text;
    };
    const DateTime christmas = DateTime::FromParts(2026, 12, 25, 15, 4, 5);
    // In the last row the UTC instant would fall 14 hours before the calendar begins, yet it round
    // trips because the text holds the clock time.
    const Case cases[] = {
        {"utc", {christmas, TimeSpan::Zero()}, "2026-12-25T15:04:05+00:00"},
        {"east", {christmas, TimeSpan(5, 30, 0)}, "2026-12-25T15:04:05+05:30"},
        {"west", {christmas, -TimeSpan(8, 0, 0)}, "2026-12-25T15:04:05-08:00"},
        {"year one", {DateTime::MinValue(), TimeSpan(14, 0, 0)}, "0001-01-01T00:00:00+14:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.text) << c.name;
        EXPECT_EQ(DateTimeOffset::ParseIso8601(c.text), c.value) << c.name;
    }
    // 15:04:05 at +01:00 is 14:04:05 in UTC.
    EXPECT_EQ(DateTimeOffset(christmas, TimeSpan(1, 0, 0)).UtcTime(), christmas - TimeSpan(1, 0, 0));
}

TEST(DateTimeOffsetTest, WritesWholeSeconds) {
    const DateTime time = DateTime::FromParts(2026, 1, 1, 0, 0, 0, 999);
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(DateTimeOffset(time, {}).ToIso8601(), "2026-01-01T00:00:00+00:00");
}

TEST(DateTimeOffsetTest, ReadsOtherSpellings) {
    const DateTime christmas = DateTime::FromParts(2026, 12, 25, 15, 4, 5);
    EXPECT_EQ(DateTimeOffset::ParseIso8601("2026-12-25T15:04:05Z"), DateTimeOffset(christmas, {}));
    EXPECT_EQ(DateTimeOffset::ParseIso8601(" 2026-12-25T15:04:05+0100 "),
              DateTimeOffset(christmas, TimeSpan(1, 0, 0)));
    const auto fractional = DateTimeOffset::ParseIso8601("2026-12-25T15:04:05.123456789+00:00");
    ASSERT_TRUE(fractional);
    // A tick is 100 nanoseconds, so seven fraction digits count. The trailing 89 is dropped;
    // rounding would have given 1,234,568.
    EXPECT_EQ(fractional->ClockTime().Ticks() - christmas.Ticks(), 1'234'567);
}

TEST(DateTimeOffsetTest, RefusesMalformedText) {
    // A missing offset is refused, not taken as UTC. An offset of 15 hours is refused here too,
    // although the constructor would clamp it.
    const char* bad[] = {"",
                         "2026-12-25T15:04:05",
                         "2026-12-25 15:04:05+00:00",
                         "2026-12-25T15:04+00:00",
                         "2026-02-30T15:04:05+00:00",
                         "2026-12-25T15:04:05+15:00",
                         "2026-12-25T15:04:05+01:60",
                         "2026-12-25T15:04:05.+00:00",
                         "2026-12-25T15:04:05+00:00junk",
                         "26-12-25T15:04:05+00:00"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTimeOffset::ParseIso8601(text)) << text;
    }
}

TEST(DateTimeOffsetTest, OddOffsetIsClampedWithError) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    const DateTimeOffset value(DateTime::MinValue(), TimeSpan(20, 0, 0));
    EXPECT_EQ(value.Offset(), TimeSpan(14, 0, 0));
    EXPECT_TRUE(Log::Contains("DateTimeOffset", LogLevel::Error));
}

} // namespace
} // namespace Engine
