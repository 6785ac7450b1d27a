/*
 * Checks both rounding modes side by side, the explicit integer conversions at the edges of their
 * ranges, and the saturating and checked integer helpers from CheckedMath.h. The functions are
 * pure calls on values, so the tests need no setup and share nothing.
 */
#include "engine/numbers/Rounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/numbers/CheckedMath.h"

namespace Engine::Numbers {
namespace {

TEST(Rounding, HalvesGoToEvenOrAwayFromZero) {
    struct Case {
        double value, even, away;
    };
    // 4503599627370497 is 2^52 + 1, an odd whole number; a rounding written as floor(value + 0.5)
    // would turn it into the next even one. The -0 entries are integer zeros, and compare equal to
    // either zero.
    const Case cases[] = {
        {0.5, 0, 1},  {1.5, 2, 2},   {2.5, 2, 3},    {-0.5, -0, -1}, {-1.5, -2, -2}, {-2.5, -2, -3},
        {2.4, 2, 2},  {2.6, 3, 3},   {-2.6, -3, -3}, {7, 7, 7},      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value), c.even) << c.value;
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away) << c.value;
    }
    // 2.125 is exact in binary, so 212.5 is a real tie and the two modes differ.
    EXPECT_DOUBLE_EQ(RoundHalfToEven(2.125, 2), 2.12);
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(2.125, 2), 2.13);
    // The product is about 2.7075, which is no tie at two decimals and simply rounds up.
    EXPECT_DOUBLE_EQ(RoundHalfToEven(3.0 * 0.95 * 0.95, 2), 2.71);
    EXPECT_THROW(RoundHalfToEven(1.0, 16), std::out_of_range);
}

TEST(Rounding, ExplicitConversionGivesTheSmallestValueOutOfRange) {
    // The fraction is cut off before the limit matters, so this is still in range.
    EXPECT_EQ(ToInt32Explicit(2147483647.9), INT32_MAX);
    EXPECT_EQ(ToInt32Explicit(-2147483648.9), INT32_MIN);
    EXPECT_EQ(ToInt32Explicit(-7.9), -7);
    EXPECT_EQ(ToInt32Explicit(2147483648.0), INT32_MIN);
    EXPECT_EQ(ToInt32Explicit(-2147483649.0), INT32_MIN);
    EXPECT_EQ(ToInt32Explicit(std::numeric_limits<double>::quiet_NaN()), INT32_MIN);
    EXPECT_EQ(ToInt32Explicit(std::numeric_limits<double>::infinity()), INT32_MIN);
    // 2^63 is about 9.22e18, so 9.3e18 is just out of range and -9.2e18 on the next line is just
    // inside.
    EXPECT_EQ(ToInt64Explicit(9.3e18), INT64_MIN);
    EXPECT_EQ(ToInt64Explicit(-9.2e18), static_cast<int64_t>(-9.2e18));
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-3.5), -4);
    EXPECT_EQ(RoundToInt32(3e9), INT32_MIN);
    EXPECT_EQ(RoundToInt32AwayFromZero(2.5), 3);
}

TEST(CheckedMath, SaturatesAtTheLimitsAndChecksNarrowing) {
    EXPECT_EQ(SaturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(SaturatingAdd(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(SaturatingAdd(5, -7), -2);
    EXPECT_EQ(SaturatingSubtract(INT64_MIN, 1), INT64_MIN);
    // The true result is 2^63, one more than INT64_MAX; INT64_MIN times -1 below meets the same
    // limit.
    EXPECT_EQ(SaturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX / 2, 3), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(SaturatingMultiply(-4, INT64_MAX), INT64_MIN);
    EXPECT_EQ(SaturatingMultiply(-4, 5), -20);
    EXPECT_EQ(SaturatingToInt32(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(SaturatingToInt32(-(int64_t{1} << 40)), INT32_MIN);
    EXPECT_EQ(ToInt32Checked(-5), -5);
    // Written out instead of EXPECT_THROW because the message is compared too; FAIL covers the
    // case where nothing is thrown.
    try {
        ToInt32Checked(int64_t{INT32_MAX} + 1);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
    }
}

}  // namespace
}  // namespace Engine::Numbers
