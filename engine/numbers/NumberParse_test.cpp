/*
 * Checks which texts the four TryParse functions accept, what value they give, and which they turn
 * down with an empty optional. Integers are tested on and just past their limits, floating-point
 * numbers on underflow, overflow and near-miss syntax.
 */
#include "engine/numbers/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Engine::Numbers {
namespace {

TEST(NumberParse, IntegersAcceptSignAndBlanksAndRejectJunkAndOverflow) {
    EXPECT_EQ(TryParseInt32("42"), 42);
    EXPECT_EQ(TryParseInt32("  -17 "), -17);
    EXPECT_EQ(TryParseInt32("+8"), 8);
    EXPECT_EQ(TryParseInt32("007"), 7);
    EXPECT_EQ(TryParseInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(TryParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(TryParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    // 2147483648 and -2147483649 are each one past an int32 limit; the others break the syntax or
    // overflow long before their last digit.
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1,000", "12a", "0x10", "1 2", "2147483648", "-2147483649",
                            "99999999999999999999"})
        EXPECT_FALSE(TryParseInt32(bad)) << bad;
    EXPECT_FALSE(TryParseInt64("9223372036854775808"));
    EXPECT_FALSE(TryParseInt64("-9223372036854775809"));
    EXPECT_EQ(TryParseInt64("2147483648"), int64_t{2147483648});
}

TEST(NumberParse, FloatsReadTheInvariantFormOnly) {
    EXPECT_EQ(TryParseDouble("0.5"), 0.5);
    EXPECT_EQ(TryParseDouble(" -1.25e2 "), -125.0);
    EXPECT_EQ(TryParseDouble(".5"), 0.5);
    EXPECT_EQ(TryParseDouble("5."), 5.0);
    EXPECT_EQ(TryParseDouble("+3"), 3.0);
    EXPECT_EQ(TryParseDouble("1E-05"), 1e-5);
    EXPECT_EQ(TryParseDouble("0.1"), 0.1);
    EXPECT_EQ(TryParseDouble("1e-400"), 0.0);
    // Needs signbit because -0.0 == 0.0, so an equality check would not notice a lost sign.
    EXPECT_TRUE(std::signbit(*TryParseDouble("-1e-400")));
    // Leading fraction zeros count toward the magnitude: 1e-401 underflows to zero rather than failing.
    EXPECT_EQ(TryParseDouble("0." + std::string(500, '0') + "1e+100"), 0.0);
    EXPECT_EQ(TryParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TryParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(TryParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    // Several of these are forms that from_chars or C++ literals know, such as "inf", "nan(1)" and
    // "1f", and must still fail.
    for (const char* bad : {"", ".", "-", "1e", "1e+", "1,5", "1.2.3", "0x1p3", "1f", "inf", "nan(1)", "1e400",
                            "- 1", "--1", "1 000"})
        EXPECT_FALSE(TryParseDouble(bad)) << bad;
    // Valid for a double, but above the largest float of about 3.4e38.
    EXPECT_FALSE(TryParseFloat("1e39"));
}

}  // namespace
}  // namespace Engine::Numbers
