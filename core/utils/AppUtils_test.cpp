/*
 * Checks the helpers against fixed expected texts. The display cases are a parameterized table
 * that needs no engine, while the mail and midnight tests run in the engine fixture, which lets
 * them read opened links and log lines and replace the clock.
 */
#include "core/utils/AppUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace GameSystem::Common {
namespace {

using Option = AppUtils::DisplayOption;

// The extremes of the input type, where negating or narrowing a value carelessly would overflow.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct DisplayCase {
    int64_t value;
    Option option;
    const char* expected;
};

class DisplayOptionTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayOptionTest, WritesTheCounterText) {
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(GetParam().value, GetParam().option), GetParam().expected);
}

// Values sit on both sides of each unit boundary: 999 and 1000, 999999 and 1000000. Rounding is
// pinned as well: 1995 is 1.995 thousand, which two decimals turn into "2K". Option{9} has no
// named member and must take the same path as Dot.
INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayOptionTest,
    ::testing::Values(
        DisplayCase{0, Option::Comma, "0"}, DisplayCase{0, Option::Dot, "0"},
        DisplayCase{0, Option::Abbreviation, "0"}, DisplayCase{1234567, Option::None, "1234567"},
        DisplayCase{1234567, Option::Number, "1234567"}, DisplayCase{1234567, Option::Comma, "1,234,567"},
        DisplayCase{-1234567, Option::Comma, "-1,234,567"}, DisplayCase{1234567, Option::Dot, "1.234.567"},
        DisplayCase{1234567, Option{9}, "1.234.567"}, DisplayCase{999, Option::Abbreviation, "999"},
        DisplayCase{-999, Option::Abbreviation, "-999"}, DisplayCase{1000, Option::Abbreviation, "1K"},
        DisplayCase{1500, Option::Abbreviation, "1.5K"}, DisplayCase{1995, Option::Abbreviation, "2K"},
        DisplayCase{-1500, Option::Abbreviation, "-1.5K"}, DisplayCase{999999, Option::Abbreviation, "1000K"},
        DisplayCase{1000000, Option::Abbreviation, "1M"}, DisplayCase{2500000, Option::Abbreviation, "2.5M"},
        DisplayCase{-999999999, Option::Abbreviation, "-1000M"},
        DisplayCase{1234567890, Option::Abbreviation, "1.235B"},
        DisplayCase{kMax, Option::None, "9223372036854775807"},
        DisplayCase{kMin, Option::None, "-9223372036854775808"},
        DisplayCase{kMax, Option::Comma, "9,223,372,036,854,775,807"},
        DisplayCase{kMin, Option::Dot, "-9.223.372.036.854.775.808"},
        DisplayCase{kMax, Option::Abbreviation, "9223372036.855B"},
        DisplayCase{kMin, Option::Abbreviation, "-9223372036.855B"}));

TEST(DisplayOptionNumberTest, ValuesOutsideThe32BitRangeStickAtItsLimits) {
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(std::numeric_limits<int32_t>::min(), Option::Number),
              "-2147483648");
    // 1 << 31 is 2147483648, one above the largest int32_t; plain narrowing would wrap it to a
    // negative number instead of stopping at 2147483647.
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(int64_t{1} << 31, Option::Number), "2147483647");
    EXPECT_EQ(AppUtils::ToDifferentDisplayOption(kMin, Option::Number), "-2147483648");
}

class AppUtilsTest : public Engine::Testing::EngineTest {};

// The body holds "+", "=", "&" and spaces, the characters that would change the link's meaning if
// left raw. The comma and "@" of the address part are expected unencoded.
TEST_F(AppUtilsTest, MailLinkJoinsTheAddressesAndEncodesSubjectAndBody) {
    const std::vector<std::string> addresses{"help@example.com", "team@example.com"};
    AppUtils::SendMail("Need help", "a+b = c & d", addresses);
    const std::string link =
        "mailto:help@example.com,team@example.com?subject=Need%20help&body=a%2Bb%20%3D%20c%20%26%20d";
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls(), std::vector<std::string>{link});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal, link));
}

TEST_F(AppUtilsTest, MailWithoutAddressesOpensNothing) {
    for (const std::vector<std::string>& addresses :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        // Clearing the log makes each pass prove its own error line; otherwise the second would
        // pass on the first one's.
        log.Clear();
        AppUtils::SendMail("subject", "body", addresses);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "E-mail list can't be null or empty."));
    }
    EXPECT_TRUE(Engine::UrlOpener::OpenedUrls().empty());
}

TEST_F(AppUtilsTest, NextDayIsTheNextLocalMidnight) {
    // 22:30 UTC is already 01:30 of the next day at UTC+3.
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 22, 30, 0, Engine::DateTimeKind::Utc),
                           Engine::TimeSpan::FromHours(3));
    // Local time is 01:30 on 6 March, so the next midnight begins 7 March. Taking the date from
    // UTC would give 6 March.
    EXPECT_EQ(AppUtils::GetTimeUntilNextDay(),
              Engine::DateTime(2024, 3, 7, 0, 0, 0, Engine::DateTimeKind::Local));
}

}  // namespace
}  // namespace GameSystem::Common
