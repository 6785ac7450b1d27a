/*
 * Pins the text that Format, RoundTrip and PriceText produce for integers, doubles and floats. The
 * integer and double tests walk tables of value, format and expected text, so a new case there is
 * one more row; the other tests state single expectations. Calls without a culture expect a point
 * for decimals and a comma for groups.
 */
#include "engine/numbers/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace Engine::Numbers {
namespace {

// The value is 64 bits wide so that one table can hold small numbers as well as INT64_MIN and
// INT64_MAX.
struct IntegerCase {
    int64_t value;
    const char* format;
    const char* expected;
};

// A comma right after the integer placeholder divides by a thousand, while one between
// placeholders groups digits. With "0,.##K", 12'345 becomes 12.345 and rounds to 12.35K. Rounding
// does not move a value to the next unit: 999'999 becomes 1000K.
TEST(NumberFormat, ScalingAndGroupingPatternsOnIntegers) {
    // INT64_MIN appears under several formats because its magnitude does not fit in int64_t, so
    // plain negation would overflow. A bare percent sign multiplies by a hundred, a quoted one is
    // only text.
    const IntegerCase cases[] = {
        {1'000, "0,.##K", "1K"},
        {1'500, "0,.##K", "1.5K"},
        {1'995, "0,.##K", "2K"},
        {12'345, "0,.##K", "12.35K"},
        {999'999, "0,.##K", "1000K"},
        {-1'500, "0,.##K", "-1.5K"},
        {-999'999, "0,.##K", "-1000K"},
        {1'000'000, "0,,.##M", "1M"},
        {1'234'567, "0,,.##M", "1.23M"},
        {2'500'000, "0,,.##M", "2.5M"},
        {999'995'000, "0,,.##M", "1000M"},
        {1'234'567'890, "0,,,.###B", "1.235B"},
        {2'000'000'000, "0,,,.###B", "2B"},
        {INT64_MAX, "0,,,.###B", "9223372036.855B"},
        {INT64_MIN, "0,,,.###B", "-9223372036.855B"},
        {1'234'567, "#,#", "1,234,567"},
        {-1'234, "#,#", "-1,234"},
        {999, "#,#", "999"},
        {0, "#,#", ""},
        {0, "0", "0"},
        {7, "000", "007"},
        {1'234, "0.00", "1234.00"},
        {42, "0'%'", "42%"},
        {42, "0%", "4200%"},
        {5, "0 \\# items", "5 # items"},
        {1'234'567, "N0", "1,234,567"},
        {-1'234'567, "N2", "-1,234,567.00"},
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {12, "F2", "12.00"},
        {INT64_MIN, "", "-9223372036854775808"},
    };
    // The streamed value and format tell which row failed, since EXPECT_EQ lets the loop go on.
    for (const IntegerCase& c : cases) EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(Format(int32_t{-5}), "-5");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// The stored double for 2.675 lies slightly below it, so rounding the exact binary value would
// give 2.67. Cut to fifteen digits first it is a true half, which goes away from zero to 2.68.
TEST(NumberFormat, FixedAndCustomFormatsOfDoublesRoundHalfAwayAtFifteenDigits) {
    const DoubleCase cases[] = {
        {2.675, "0.00", "2.68"},  // 15 significant digits first, as the managed runtime does
        {2.665, "F2", "2.67"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {-0.001, "0.00", "0.00"},  // no "-0"
        {12.5, "0", "13"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.0, "F5", "0.00000"},
        {1.23456789, "F5", "1.23457"},
        {1'234'567.891, "N2", "1,234,567.89"},
        {99.999, "N2", "100.00"},
        {1e21, "F0", "1000000000000000000000"},
        {0.999, "0,.##K", "0K"},
        {1234.5, "#,#.#", "1,234.5"},
        {0.25, "0%", "25%"},
    };
    for (const DoubleCase& c : cases) EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(Format(99.5f, "0"), "100");
    // 16777216 has eight digits; at seven it is 1.677722e7, hence the final 20.
    EXPECT_EQ(Format(16777216.0f, "0"), "16777220");  // floats go through 7 significant digits
    // 0.1f holds about 0.1000000015, and the seven-digit step removes that tail before the eight
    // decimals are written.
    EXPECT_EQ(Format(0.1f, "0.00000000"), "0.10000000");
}

TEST(NumberFormat, RoundTripTextIsShortestAndReadsBack) {
    EXPECT_EQ(RoundTrip(0.1), "0.1");
    EXPECT_EQ(RoundTrip(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(RoundTrip(-60.0), "-60");
    EXPECT_EQ(RoundTrip(0.0), "0");
    EXPECT_EQ(RoundTrip(0.0001), "0.0001");
    EXPECT_EQ(RoundTrip(0.00001), "1E-05");
    EXPECT_EQ(RoundTrip(123456789012345.0), "123456789012345");
    EXPECT_EQ(RoundTrip(1e15), "1E+15");
    // Size alone does not decide on the exponent form: 1e15 gets one, yet this larger value keeps
    // all its seventeen digits written out.
    EXPECT_EQ(RoundTrip(1.2345678901234567e16), "12345678901234568");
    EXPECT_EQ(RoundTrip(1.7976931348623157e308), "1.7976931348623157E+308");
    EXPECT_EQ(RoundTrip(5e-324), "5E-324");
    // Floats need their own shortest search: widened to double, 0.1f would read back only from
    // 0.10000000149011612.
    EXPECT_EQ(RoundTrip(0.1f), "0.1");
    EXPECT_EQ(RoundTrip(1.0000001f), "1.0000001");
    EXPECT_EQ(RoundTrip(1e7f), "1E+07");
    EXPECT_EQ(RoundTrip(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(RoundTrip(-std::numeric_limits<double>::infinity()), "-Infinity");
    // Infinity has no digits to place, so the pattern is ignored.
    EXPECT_EQ(Format(std::numeric_limits<float>::infinity(), "0.00"), "Infinity");
    EXPECT_EQ(Format(0.5, "G"), "0.5");
    EXPECT_EQ(Format(3.0, "R"), "3");
}

// A culture changes only the output symbols; in the pattern a comma still means grouping and a
// point still means decimals.
TEST(NumberFormat, CultureSymbolsAndPriceText) {
    NumberCulture german;
    german.decimalSeparator = ",";
    german.groupSeparator = ".";
    EXPECT_EQ(PriceText(4.99f, "$", NumberCulture::Invariant()), "4.99$");
    EXPECT_EQ(PriceText(4.99f, "€", german), "4,99€");
    // A whole price drops its decimals, and the currency sign follows the amount in either
    // culture.
    EXPECT_EQ(PriceText(10.0f, "£", german), "10£");
    EXPECT_EQ(Format(int64_t{1'234'567}, "#,#", german), "1.234.567");
    EXPECT_EQ(Format(1234.5, "N1", german), "1.234,5");
}

// Rejection depends on the value type too: D2 works for integers but throws for a double.
TEST(NumberFormat, UnsupportedFormatsThrow) {
    EXPECT_THROW(Format(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(Format(int64_t{1}, "X"), std::invalid_argument);
    EXPECT_THROW(Format(int64_t{1}, "0;(0)"), std::invalid_argument);
    EXPECT_THROW(Format(1.0, "0.0E+0"), std::invalid_argument);
    EXPECT_THROW(Format(1.0, "G5"), std::invalid_argument);
    EXPECT_EQ(Format(int64_t{3}, "0 each"), "3 each");  // a lone 'e' is a literal
}

}  // namespace
}  // namespace Engine::Numbers
