/*
 * Checks duration arithmetic on signed 100-ns ticks: splitting into components, rounding of
 * fractional input, overflow and text. Spans are built by constructor or double factory and read
 * back through the accessors, so an error on either side shows. The tests share no mutable state
 * and can run in any order.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(TimeSpan, ComponentsAreTruncatedAndSignedWhileTotalsAreFractional) {
    const TimeSpan span(1, 13, 45, 30, 250);  // 1 d 13:45:30.250
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 13);
    EXPECT_EQ(span.Minutes(), 45);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_EQ(span.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 24 + 13 + 45 / 60.0 + 30.25 / 3600.0);

    // C++ division and remainder truncate toward zero: -1.5 h is -90 whole minutes, so Hours is
    // -90 / 60 = -1 and Minutes is -90 % 60 = -30.
    const TimeSpan negative = TimeSpan::FromHours(-1.5);
    EXPECT_EQ(negative.Days(), 0);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_DOUBLE_EQ(negative.TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -90);

    EXPECT_EQ(TimeSpan::FromHours(49).Days(), 2);
    EXPECT_EQ(TimeSpan::FromHours(49).Hours(), 1);
}

TEST(TimeSpan, DoubleFactoriesRoundToTheNearestMillisecondAwayFromZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004).Ticks(), 1'000 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1'001 * TimeSpan::TicksPerMillisecond);
    // Separates rounding away from zero from adding a half and flooring, which would turn -0.5 ms
    // into 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
}

TEST(TimeSpan, OverflowAndNaNThrowInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::out_of_range);
    // The int64_t range has one more negative value than positive ones, so the magnitude of
    // MinValue doesn't fit.
    EXPECT_THROW(-TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::out_of_range);
    // The days alone come to about 1.9e21 ticks against a limit near 9.2e18.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0), std::out_of_range);
    // EXPECT_THROW checks just the type, so the message needs a catch block; FAIL covers the case
    // where nothing is thrown.
    try {
        (void)(TimeSpan::MaxValue + TimeSpan::MaxValue);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "TimeSpan overflowed because the duration is too long.");
    }
}

TEST(TimeSpan, ArithmeticComparisonAndConstantText) {
    const TimeSpan a(0, 1, 30);
    const TimeSpan b(0, 0, 45);
    EXPECT_EQ(a + b, TimeSpan(0, 2, 15));
    EXPECT_EQ(b - a, TimeSpan(0, 0, -45));
    EXPECT_EQ((b - a).Duration(), b);
    EXPECT_LT(b, a);
    EXPECT_GT(TimeSpan::Zero, -b);

    EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString(), "01:02:03");
    // 40 ms is 400'000 ticks, padded to seven digits. The day and fraction parts appear only when
    // nonzero, as the neighbouring cases show.
    EXPECT_EQ(TimeSpan(2, 1, 2, 3, 40).ToString(), "2.01:02:03.0400000");
    EXPECT_EQ(TimeSpan(0, 0, -5).ToString(), "-00:00:05");
    // Formatting has to cope with a value that can't be negated.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
}  // namespace Engine
