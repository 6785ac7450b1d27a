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
    EXPECT_FALSE(defaults->addressableLatencyMs);

    const auto set = Parse({"--play-levels", "3", "--seed", "7", "--error-rate", "0.4", "--hint-rate", "0",
                            "--max-continues", "2", "--addressable-latency-ms", "800"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->bot.Seed(), 7u);
    EXPECT_DOUBLE_EQ(set->bot.errorRate, 0.4);
    EXPECT_DOUBLE_EQ(set->bot.hintRate, 0.0);
    EXPECT_EQ(set->bot.maxContinues, 2);
    EXPECT_EQ(set->addressableLatencyMs, 800);

    const std::vector<std::vector<std::string>> refused{
        {"--play-levels", "0"},          {"--error-rate", "1.5"},
        {"--hint-rate", "-0.1"},         {"--max-continues", "-1"},
        {"--seed", "-3"},                {"--addressable-latency-ms", "-1"},
        {"--drive", "start", "--play-levels", "2"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(Parse(arguments)) << arguments[0];
}

}  // namespace
}  // namespace Game::Bot
