// Frame-time summaries: nearest-rank percentiles and the rate over the whole run.
#include "desktop/FrameStats.h"

#include <gtest/gtest.h>

using Desktop::FrameStats;

namespace {

// Frame times go in as seconds and come out as percentiles in seconds and as a rate, the frame
// count over their sum.
TEST(FrameStatsTest, NearestRankPercentiles) {
    FrameStats s;
    for (int i = 100; i >= 1; --i) // out of order on purpose
        s.Add(i / 1000.0);
    // With 100 samples the median is the 50th smallest, not a mean of the middle two.
    EXPECT_DOUBLE_EQ(s.Median(), 0.050);
    EXPECT_DOUBLE_EQ(s.Percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(s.Percentile(1.0), 0.100);
    EXPECT_DOUBLE_EQ(s.Percentile(0.0), 0.001);
    // 1 to 100 ms add up to 5.05 s.
    EXPECT_NEAR(s.FramesPerSecond(), 100 / 5.05, 1e-9);
}

TEST(FrameStatsTest, OneSlowFrameInAHundredShowsOnlyAboveTheMedian) {
    FrameStats s;
    for (int i = 0; i < 99; ++i)
        s.Add(0.010);
    s.Add(0.200);
    EXPECT_DOUBLE_EQ(s.Median(), 0.010);
    EXPECT_DOUBLE_EQ(s.Percentile(0.99), 0.010);
    // 0.995 of 100 rounds up to rank 100, the slow frame.
    EXPECT_DOUBLE_EQ(s.Percentile(0.995), 0.200);
}

TEST(FrameStatsTest, NoFramesGiveZeros) {
    const FrameStats s;
    EXPECT_EQ(s.Median(), 0.0);
    EXPECT_EQ(s.FramesPerSecond(), 0.0);
}

} // namespace
