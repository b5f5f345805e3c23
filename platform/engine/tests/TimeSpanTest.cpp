// TimeSpan parts, totals, construction from units and saturation.
#include "engine/util/TimeSpan.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Checks how a span splits into parts, converts to totals, prints, and behaves at the ends of its
// range. Parts are what remains after the larger units are taken out, whereas totals express the
// whole span in one unit. Results that do not fit are clamped and logged, so the last test reads
// the log as well as the values.
TEST(TimeSpanTest, PartsCarryTheSign) {
    struct Case {
        const char* name;
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    // Every part has the sign of the span: -90 s is -1 min and -30 s, not -2 min and +30 s. 49.5 h
    // splits into 2 days, 1 h and 30 min.
    const Case cases[] = {
        {"ninety seconds", TimeSpan::FromSeconds(90), 0, 0, 1, 30, 0},
        {"minus ninety seconds", TimeSpan::FromSeconds(-90), 0, 0, -1, -30, 0},
        {"over a day", TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {"minus over a day", -TimeSpan(1, 2, 3, 4, 5), -1, -2, -3, -4, -5},
        {"fraction of a second", TimeSpan::FromMilliseconds(-1500), 0, 0, 0, -1, -500},
        {"hours wrap into days", TimeSpan::FromHours(49.5), 2, 1, 30, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.name;
        EXPECT_EQ(c.span.Hours(), c.hours) << c.name;
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.name;
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.name;
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.name;
    }
}

TEST(TimeSpanTest, Totals) {
    const TimeSpan span = TimeSpan::FromMinutes(-90);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -90.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -5400.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(250).TotalSeconds(), 0.25);
    // A tick is 100 ns, so this is half a tick and rounds up to 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1); // nearest tick, not truncated
}

TEST(TimeSpanTest, Text) {
    EXPECT_EQ(TimeSpan(0, 1, 30).ToString(), "00:01:30");
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4, 5)).ToString(), "-1.02:03:04.0050000");
    // The lowest value has no positive counterpart, so its text cannot come from negating it
    // first; the last digit 8 shows it is printed in full.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpanTest, OutOfRangeSaturatesWithError) {
    Log::SetEcho(false);
    // Starts the count from nothing, so that 4 means one error for each of the four calls below,
    // the one with NaN included. NaN has no nearer end of the range and becomes zero.
    Log::ClearCaptured();
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(Log::Count("TimeSpan"), 4);
}

} // namespace
} // namespace Engine
