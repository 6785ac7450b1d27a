/*
 * Checks the scripted player's options by parsing whole argument lists through the runner's
 * parser, so the rules between options are covered along with their ranges. A parse that succeeds
 * gives options to read; a refused one tests as false. Where the wording of a refusal matters, the
 * variant that carries the message is used.
 */
#include "app/bot/BotOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ParseRunnerOptions.h"

namespace Game::Bot {
namespace {

using Game::Testing::ParseRunnerOptions;
constexpr auto Parse = [](std::vector<std::string> arguments) { return ParseRunnerOptions(std::move(arguments)); };

TEST(BotOptionsTest, TheScriptedPlayersOptionsParseWithTheirDefaultsAndRefuseValuesOutOfRange) {
    const auto defaults = Parse({"--play-levels", "20"});
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->bot.Plays());
    EXPECT_EQ(defaults->bot.playLevels, 20);
    EXPECT_EQ(defaults->bot.Seed(), 0u);
    EXPECT_DOUBLE_EQ(defaults->bot.errorRate, 0.1);
    // Belongs to the runner and not to the player; it is read here to show that both sets of
    // options parse from one line.
    EXPECT_FALSE(defaults->addressableLatencyMs);

    // The hint rate of 0 sits on the lower bound, which is included.
    const auto set = Parse({"--play-levels", "3", "--seed", "7", "--error-rate", "0.4", "--hint-rate", "0",
                            "--max-continues", "2", "--addressable-latency-ms", "800"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->bot.Seed(), 7u);
    EXPECT_DOUBLE_EQ(set->bot.errorRate, 0.4);
    EXPECT_DOUBLE_EQ(set->bot.hintRate, 0.0);
    EXPECT_EQ(set->bot.maxContinues, 2);
    EXPECT_EQ(set->addressableLatencyMs, 800);

    // Mostly values just past a bound; the last case has a valid level count and is refused for
    // being combined with --drive.
    const std::vector<std::vector<std::string>> refused{
        {"--play-levels", "0"},          {"--error-rate", "1.5"},
        {"--hint-rate", "-0.1"},         {"--max-continues", "-1"},
        {"--seed", "-3"},                {"--addressable-latency-ms", "-1"},
        {"--drive", "start", "--play-levels", "2"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(Parse(arguments)) << arguments[0];
}

// --days spreads --play-levels over the days, the first ones taking the remainder; it needs
// --play-levels and at least a level a day.
TEST(BotOptionsTest, DaysSpreadTheLevelsWithTheRemainderOnTheFirstDays) {
    // --days comes first on purpose: its limit depends on --play-levels, so this passes only if
    // the check waits for the whole line.
    const auto seven = Parse({"--days", "3", "--play-levels", "7"});
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->bot.Days(), 3);
    EXPECT_EQ((std::vector<int>{seven->bot.LevelsOnDay(0), seven->bot.LevelsOnDay(1), seven->bot.LevelsOnDay(2)}),
              (std::vector<int>{3, 2, 2}));
    const auto oneDay = Parse({"--play-levels", "5"});
    ASSERT_TRUE(oneDay);
    EXPECT_FALSE(oneDay->bot.days);
    EXPECT_EQ(oneDay->bot.LevelsOnDay(0), 5);

    // In turn: no level count, more days than levels, two numbers below the range, and a word in
    // place of a number.
    const std::vector<std::vector<std::string>> refused{
        {"--days", "3"},
        {"--play-levels", "2", "--days", "3"},
        {"--play-levels", "2", "--days", "0"},
        {"--play-levels", "2", "--days", "-1"},
        {"--play-levels", "2", "--days", "two"},
    };
    // Prints the whole list on failure, since most cases begin with the same option and the first
    // argument would not tell them apart.
    for (const auto& arguments : refused) EXPECT_FALSE(Parse(arguments)) << ::testing::PrintToString(arguments);
}

// The player's answers to the device services' popups: the permission, the rating and the language.
TEST(BotOptionsTest, TheAnswerOptionsTakeTheirValuesAndRefuseOthersNamingTheLanguages) {
    const auto defaults = Parse({"--play-levels", "1"});
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->bot.allowNotifications);
    EXPECT_FALSE(defaults->bot.rating);
    EXPECT_FALSE(defaults->bot.language);

    // Each value differs from its default, so an option that was parsed but not stored would show.
    const auto set =
        Parse({"--play-levels", "1", "--notification-answer", "deny", "--rating", "5", "--language", "fr"});
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->bot.allowNotifications);
    EXPECT_EQ(set->bot.rating, 5);
    EXPECT_EQ(set->bot.language, "fr");
    // Allowing is the default already; what this adds is that the option is accepted without
    // --play-levels.
    const auto allowed = Parse({"--notification-answer", "allow"});
    ASSERT_TRUE(allowed);
    EXPECT_TRUE(allowed->bot.allowNotifications);

    // Covers wrong case, unknown words, both sides of the 1 to 5 rating range, and the two options
    // that need --play-levels given without it.
    const std::vector<std::vector<std::string>> refused{
        {"--notification-answer", "Allow"},
        {"--notification-answer", "yes"},
        {"--play-levels", "1", "--rating", "0"},
        {"--play-levels", "1", "--rating", "6"},
        {"--rating", "3"},
        {"--language", "fr"},
        {"--play-levels", "1", "--language", "FR"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(Parse(arguments)) << arguments.back();
    // The expected text lists the languages in the order of the terms asset, so adding or
    // reordering one there means changing this test. The variant is checked first because std::get
    // throws when it holds the other type.
    const auto unknown = Game::Testing::ParseRunnerOptionsOrError({"--play-levels", "1", "--language", "de"});
    ASSERT_TRUE(std::holds_alternative<Game::Testing::OptionRefusal>(unknown));
    EXPECT_NE(std::get<Game::Testing::OptionRefusal>(unknown).message.find(
                  "'de' is not one of the game's languages: en, fr, ar"),
              std::string::npos);
}

}  // namespace
}  // namespace Game::Bot
