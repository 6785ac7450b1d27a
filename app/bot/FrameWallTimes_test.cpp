#include "app/bot/FrameWallTimes.h"

#include <gtest/gtest.h>

namespace Game::Bot {
namespace {

TEST(FrameWallTimesTest, MeanAndMaximumAreExactAndThe99thPercentileIsWithinItsBucket) {
    FrameWallTimes none;
    EXPECT_EQ(none.MeanMs(), 0.0);
    EXPECT_EQ(none.Percentile99Ms(), 0.0);

    // 1 to 1000 ms: the 990th frame is the 99th percentile; one slow frame sets the maximum.
    FrameWallTimes times;
    for (int ms = 1; ms <= 1000; ++ms) times.Add(ms);
    EXPECT_EQ(times.Count(), 1000);
    EXPECT_DOUBLE_EQ(times.MeanMs(), 500.5);
    EXPECT_DOUBLE_EQ(times.MaxMs(), 1000.0);
    EXPECT_GE(times.Percentile99Ms(), 990.0);
    EXPECT_LE(times.Percentile99Ms(), 990.0 * FrameWallTimes::kBucketRatio);

    // A steady run with a single slow frame: the percentile stays at the steady frames.
    FrameWallTimes steady;
    for (int i = 0; i < 999; ++i) steady.Add(0.25);
    steady.Add(80.0);
    EXPECT_NEAR(steady.Percentile99Ms(), 0.25, 0.25 * 0.01);
    EXPECT_DOUBLE_EQ(steady.MaxMs(), 80.0);

    // Two days' frames add up; times beyond the histogram land in its last bucket, below it in its first.
    steady.Add(times);
    EXPECT_EQ(steady.Count(), 2000);
    EXPECT_DOUBLE_EQ(steady.MaxMs(), 1000.0);
    FrameWallTimes extremes;
    extremes.Add(0.0);
    extremes.Add(1e9);
    EXPECT_DOUBLE_EQ(extremes.MaxMs(), 1e9);
    EXPECT_DOUBLE_EQ(extremes.Percentile99Ms(), 1e9);
}

}  // namespace
}  // namespace Game::Bot
