/*
 * Checks how date values turn into text and back: custom and standard patterns, the ISO 8601
 * reader, exact parsing, malformed patterns and replaced month names. The fixture pins the shared
 * Clock to 15 June 2023, 09:00 UTC at +02:00, because local offsets and the date parts a pattern
 * leaves out come from it. Some tests swap the zone or the fake time midway, so their later
 * expectations depend on the order of the lines. TearDown puts Clock back on the system time for
 * the tests that follow.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace Engine {
namespace {

class DateTimeFormatTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetFake(DateTime(2023, 6, 15, 9, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)); }
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(DateTimeFormatTest, CustomPatternsTheSystemWrites) {
    // 123 ms plus 4567 ticks makes the fraction .1234567, with a different digit in each place.
    // Six f's must give 123456: digits past the pattern are cut, as rounding would give 123457.
    const DateTime value = DateTime(2024, 3, 5, 7, 9, 4, 123, DateTimeKind::Utc).AddTicks(4567);
    struct Case {
        const char* format;
        const char* expected;
    };
    // A lone letter picks a standard pattern, so "d" gives the whole date, while "%d" forces the
    // custom day number 5.
    const Case cases[] = {
        {"yyMMddHHmm", "2403050709"},
        {"MMddyyyyHHmm", "030520240709"},
        {"dd/MM", "05/03"},
        {"yyMMddHHmmssffffff", "240305070904123456"},
        {"dd-MM-yyyy", "05-03-2024"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:09:04"},
        {"d/M/y h:m:s tt", "5/3/24 7:9:4 AM"},
        {"ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
        {"HH:mm:ss.FFF", "07:09:04.123"},
        {"'at' HH\\h 'o''clock'", "at 07h oclock"},
        {"%d", "5"},
        {"yyyyy", "02024"},
        {"o", "2024-03-05T07:09:04.1234567Z"},
        {"s", "2024-03-05T07:09:04"},
        {"G", "03/05/2024 07:09:04"},
        {"d", "03/05/2024"},
        {"T", "07:09:04"},
    };
    for (const Case& c : cases) EXPECT_EQ(value.ToString(c.format), c.expected) << c.format;
    // With a zero fraction, FFF writes nothing and also takes away a dot directly before it:
    // ss.FFF becomes 00, while the comma and space before the first FFF stay.
    EXPECT_EQ(DateTime(2024, 3, 5, 19, 0, 0).ToString("hh tt, FFF|ss.FFF"), "07 PM, |00");
    // Hour 0 shows as 12 on the twelve-hour clock, and one t writes just the first letter of AM.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 30, 0).ToString("h:mm t"), "12:30 A");
    EXPECT_EQ(value.ToString(), "03/05/2024 07:09:04");
}

TEST_F(DateTimeFormatTest, RoundTripTextCarriesTheKind) {
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 9, 0).ToString("o"), "2024-03-05T07:09:00.0000000");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Local).ToString("o"), "2024-03-05T07:09:00.0000000+02:00");
    // Hours and minutes are both negative here, yet the text must carry one sign for the pair:
    // -09:30.
    Clock::SetLocalZone(std::make_shared<FixedOffsetTimeZone>(TimeSpan(0, -9, -30, 0)));
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Local).ToString("o"), "2024-03-05T07:09:00.0000000-09:30");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Local).ToString("zzz|zz|z"), "-09:30|-09|-9");

    // The zone is still -09:30, so the local value is written with that offset and read back
    // through it. The extra tick survives only if all seven fraction digits are kept.
    for (const DateTime& value : {DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Utc).AddTicks(1),
                                  DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Local), DateTime::MaxValue,
                                  DateTime::MinValue}) {
        const auto back = DateTime::TryParseIso8601(value.ToString("o"));
        ASSERT_TRUE(back) << value.ToString("o");
        EXPECT_EQ(back->Ticks(), value.Ticks());
        EXPECT_EQ(back->Kind(), value.Kind());
        EXPECT_EQ(DateTime::ParseExact(value.ToString("o"), "o").Ticks(), value.Ticks());
    }
}

TEST_F(DateTimeFormatTest, Iso8601ReadsTheFormsJsonWriters) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Fraction digits beyond the seventh are cut: .123456789 becomes 123 ms plus 4567 ticks. With
    // +05:00, 07:09:04 is 02:09:04 UTC and therefore 04:09:04 local.
    const Case cases[] = {
        {"2024-03-05", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
        {"2024-03-05T07:09", DateTime(2024, 3, 5, 7, 9, 0), DateTimeKind::Unspecified},
        {"2024-03-05T07:09:04Z", DateTime(2024, 3, 5, 7, 9, 4), DateTimeKind::Utc},
        {"2024-03-05T07:09:04.5Z", DateTime(2024, 3, 5, 7, 9, 4, 500), DateTimeKind::Utc},
        {"2024-03-05T07:09:04.123456789Z", DateTime(2024, 3, 5, 7, 9, 4, 123).AddTicks(4567), DateTimeKind::Utc},
        // An offset is converted to the local zone (+02:00 here).
        {"2024-03-05T07:09:04+05:00", DateTime(2024, 3, 5, 4, 9, 4), DateTimeKind::Local},
        {"2024-03-05T07:09:04-0100", DateTime(2024, 3, 5, 10, 9, 4), DateTimeKind::Local},
        {"2024-03-05 07:09:04", DateTime(2024, 3, 5, 7, 9, 4), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        const auto value = DateTime::TryParseIso8601(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
        // Equality compares ticks alone, so the kind needs its own check.
        EXPECT_EQ(value->Kind(), c.kind) << c.text;
    }
    // Refused are unpadded fields, impossible dates and hours, a dot without digits, a zone after
    // a bare date, a one-digit offset, missing dashes and extra characters at either end.
    for (const char* bad : {"", "2024-3-5", "2024-02-30", "2024-03-05T25:00", "2024-03-05T07:09:04.", "2024-03-05Z",
                            "2024-03-05T07:09:04+5", "2024-03-05T07:09:04 ", "20240305", "x2024-03-05"})
        EXPECT_FALSE(DateTime::TryParseIso8601(bad)) << bad;
}

TEST_F(DateTimeFormatTest, ExactParseOfTheSystemsPatterns) {
    EXPECT_EQ(DateTime::ParseExact("2403050709", "yyMMddHHmm"), DateTime(2024, 3, 5, 7, 9, 0));
    EXPECT_EQ(DateTime::ParseExact("9912312359", "yyMMddHHmm"), DateTime(1999, 12, 31, 23, 59, 0));
    // Two-digit years split between 29 and 30: 29 reads as 2029, 30 as 1930.
    EXPECT_EQ(DateTime::ParseExact("2912312359", "yyMMddHHmm").Year(), 2029);
    EXPECT_EQ(DateTime::ParseExact("3001010000", "yyMMddHHmm").Year(), 1930);
    EXPECT_EQ(DateTime::ParseExact("030520240800", "MMddyyyyHHmm"), DateTime(2024, 3, 5, 8, 0, 0));
    EXPECT_EQ(DateTime::ParseExact("05-03-2024", "dd-MM-yyyy"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 07:09:04", "yyyy-MM-dd HH:mm:ss"), DateTime(2024, 3, 5, 7, 9, 4));
    // Six digits leave the last tick place at zero, so .123456 is 123 ms plus 4560 ticks.
    EXPECT_EQ(DateTime::ParseExact("240305070904123456", "yyMMddHHmmssffffff"),
              DateTime(2024, 3, 5, 7, 9, 4, 123).AddTicks(4560));
    EXPECT_EQ(DateTime::ParseExact("5 March 2024 7:05 pm", "d MMMM yyyy h:mm tt"), DateTime(2024, 3, 5, 19, 5, 0));
    // A day without a month falls in January of this year, and its weekday must match.
    EXPECT_EQ(DateTime::ParseExact("Thu 05", "ddd dd"), DateTime(2023, 1, 5));
    // Twelve AM is hour 0, and the date is filled in from the faked local day.
    EXPECT_EQ(DateTime::ParseExact("12:00 AM", "hh:mm tt"), DateTime(2023, 6, 15));

    // Missing date parts come from the local clock: "dd/MM" lands in this year, a time alone today.
    EXPECT_EQ(DateTime::ParseExact("01/03", "dd/MM"), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime::ParseExact("0800", "HHmm"), DateTime(2023, 6, 15, 8, 0, 0));
    // With a year given, the missing month and day become 1 rather than today's.
    EXPECT_EQ(DateTime::ParseExact("2020", "yyyy"), DateTime(2020, 1, 1));
    EXPECT_FALSE(DateTime::TryParseExact("29/02", "dd/MM"));  // 2023 has no 29 February
    // Moving the clock into a leap year makes the same text valid, because the missing year is
    // looked up at parse time.
    Clock::SetFake(DateTime(2024, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::ParseExact("29/02", "dd/MM"), DateTime(2024, 2, 29));

    struct Bad {
        const char* text;
        const char* format;
    };
    // The clock now stands in January 2024, whose 5th is a Friday, so Mon cannot match. The last
    // entry has an unclosed quote in the pattern itself: the Try form answers false, where
    // ToString throws.
    const Bad bad[] = {
        {"1/03", "dd/MM"},       {"01/13", "dd/MM"},   {"32/01", "dd/MM"},     {"01-03", "dd/MM"},
        {"01/03x", "dd/MM"},     {"2460", "HHmm"},     {"0860", "HHmm"},       {"", "dd/MM"},
        {"Mon 05", "ddd dd"},    {"13:00 PM", "hh:mm tt"}, {"ab/cd", "dd/MM"}, {"01/03", "dd/MM'"},
    };
    for (const Bad& b : bad) EXPECT_FALSE(DateTime::TryParseExact(b.text, b.format)) << b.text << " " << b.format;

    // Long year fields: leading zeros are fine, a year beyond 9999 or beyond int64 is refused.
    const std::string years19(19, 'y');
    EXPECT_EQ(DateTime::ParseExact("0000000000000002024", years19), DateTime(2024, 1, 1));
    // Cut to 32 bits this number would read as the valid year 2000, so the range check has to see
    // the full value.
    EXPECT_FALSE(DateTime::TryParseExact("0004294969296", std::string(13, 'y')));  // 2^32 + 2000
    EXPECT_FALSE(DateTime::TryParseExact("0000000010000", std::string(13, 'y')));
    // Nineteen nines exceed the int64 maximum of about 9.22e18, so gathering the digits must not
    // wrap into a valid year.
    EXPECT_FALSE(DateTime::TryParseExact("9999999999999999999", years19));
    EXPECT_FALSE(DateTime::TryParseExact("99999999999999999999999", std::string(23, 'y')));
    try {
        DateTime::ParseExact("nope", "dd/MM");
        // Reached only if nothing was thrown; the try block lets the message be compared, which
        // EXPECT_THROW does not do.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "String was not recognized as a valid DateTime.");
    }
}

TEST_F(DateTimeFormatTest, MalformedPatternsThrow) {
    const DateTime value(2024, 3, 5);
    EXPECT_THROW(value.ToString("'open"), std::invalid_argument);
    EXPECT_THROW(value.ToString("Q"), std::invalid_argument);
    // A tick is the seventh fraction digit, so an eighth f has nothing to show.
    EXPECT_THROW(value.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW(value.ToString("dd\\"), std::invalid_argument);
    EXPECT_THROW(value.ToString("%"), std::invalid_argument);

    // Appended in place, a text whose pattern breaks late leaves no part behind.
    std::string out = "kept";
    // Year and month precede the broken quote, so output written piece by piece would have to be
    // rolled back.
    EXPECT_THROW(value.AppendTo(out, "yyyy-MM 'open"), std::invalid_argument);
    EXPECT_EQ(out, "kept");
    value.AppendTo(out, " yyyy-MM-dd");
    EXPECT_EQ(out, "kept 2024-03-05");
}

TEST_F(DateTimeFormatTest, NamesOfAnotherCulture) {
    // This is a copy, so the shared invariant names stay unchanged for other tests.
    DateTimeNames names = DateTimeNames::Invariant();
    names.abbreviatedMonthNames[2] = "Mär";
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("dd MMM", names), "05 Mär");
    // In UTF-8 the ä takes two bytes, so the parser must match the whole name rather than three
    // bytes.
    EXPECT_EQ(DateTime::ParseExact("05 Mär 2024", "dd MMM yyyy", names), DateTime(2024, 3, 5));
}

}  // namespace
}  // namespace Engine
