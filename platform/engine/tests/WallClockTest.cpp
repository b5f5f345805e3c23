// The wall clock's sources: a manual clock moves both ways and carries its offset; the system clock
// comes back when it goes.
#include "engine/util/WallClock.h"
#include "engine/util/ManualWallClock.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WallClockTest, ManualClockMovesForwardAndBack) {
    const DateTime start = DateTime::FromParts(2026, 12, 31, 23, 59, 0);
    ManualWallClock clock(start);
    EXPECT_FALSE(WallClock::UsesSystemClock());
    EXPECT_EQ(WallClock::Now(), start);

    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(WallClock::Now(), DateTime::FromParts(2027, 1, 1, 0, 1, 0));
    clock.Advance(TimeSpan::FromDays(-3));
    EXPECT_EQ(WallClock::Now(), DateTime::FromParts(2026, 12, 29, 0, 1, 0));
    clock.Set(start);
    EXPECT_EQ(WallClock::Now(), start);
}

TEST(WallClockTest, ManualOffsetIsZeroUntilSet) {
    const DateTime start = DateTime::FromParts(2026, 12, 25, 15, 4, 5);
    ManualWallClock clock(start);
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan::Zero());
    EXPECT_EQ(WallClock::UtcNow(), start);
    EXPECT_EQ(WallClock::NowWithOffset().ToIso8601(), "2026-12-25T15:04:05+00:00");

    clock.SetOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(WallClock::UtcNow(), DateTime::FromParts(2026, 12, 25, 13, 4, 5));
    EXPECT_EQ(WallClock::NowWithOffset().ToIso8601(), "2026-12-25T15:04:05+02:00");
}

TEST(WallClockTest, SystemClockReturnsWhenManualClockGoes) {
    { ManualWallClock clock(DateTime::FromParts(2000, 1, 1)); }
    EXPECT_TRUE(WallClock::UsesSystemClock());
    // Only the relation between the parts is checked; the reading itself is the machine's.
    const DateTimeOffset now = WallClock::NowWithOffset();
    EXPECT_EQ(now.Offset(), WallClock::SystemLocalOffset());
    EXPECT_GT(now.ClockTime().Year(), 2000);
}

TEST(WallClockTest, CustomSourceWithoutOffset) {
    const DateTime fixed = DateTime::FromParts(2026, 6, 1, 8, 0, 0);
    WallClock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(WallClock::Now(), fixed);
    EXPECT_EQ(WallClock::LocalOffset(), TimeSpan::Zero());
    WallClock::UseSystemClock();
    EXPECT_TRUE(WallClock::UsesSystemClock());
}

} // namespace
} // namespace Engine
