#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "app/testing/ParseRunnerOptions.h"

namespace Game {
namespace {

using Testing::ParseRunnerOptions;

TEST(RunnerOptionsTest, UiDumpTakesNoValueOrAllAndForcePopupTakesAScreenIdByItsExactName) {
    const auto none = ParseRunnerOptions({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->uiDump, UiDumpMode::None);
    EXPECT_FALSE(none->forcePopup);

    const auto active = ParseRunnerOptions({"--ui-dump", "--force-popup", "DailyRewardPopup"});
    ASSERT_TRUE(active);
    EXPECT_EQ(active->uiDump, UiDumpMode::Active);
    EXPECT_EQ(active->forcePopup, UI::ScreenId::DailyRewardPopup);

    const auto all = ParseRunnerOptions({"--ui-dump=all"});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->uiDump, UiDumpMode::All);

    const std::vector<std::vector<std::string>> refused{
        {"--ui-dump=some"},      {"--force-popup", "NoSuchPopup"}, {"--force-popup", "dailyrewardpopup"},
        {"--force-popup", "16"}, {"--force-popup", "None"},        {"--force-popup"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseRunnerOptions(arguments)) << arguments.back();
}

TEST(RunnerOptionsTest, TheAdAndRewardOptionsTakeTheirValuesAndRefuseAnythingElse) {
    using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;
    using SDKBinding::Ads::StandInAdOutcome;
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_DOUBLE_EQ(defaults->adFillRate, 1.0);
    EXPECT_EQ(defaults->adOutcome, StandInAdOutcome::watched);
    EXPECT_FALSE(defaults->claimReward);
    EXPECT_FALSE(defaults->bot.idleLevel);

    const struct {
        std::vector<std::string> arguments;
        double fillRate;
        StandInAdOutcome outcome;
        RewardClaimOption claim;
    } accepted[] = {
        {{"--ad-fill-rate", "0", "--ad-outcome", "no_fill", "--claim-reward", "hint:1"},
         0.0, StandInAdOutcome::no_fill, {RevovaZevuviRewardType::Hint, 1}},
        {{"--ad-fill-rate", "0.25", "--ad-outcome", "closed_early", "--claim-reward", "rocket:3"},
         0.25, StandInAdOutcome::closed_early, {RevovaZevuviRewardType::Rocket, 3}},
        {{"--ad-fill-rate=1", "--claim-reward=unlimited_live:30"},
         1.0, StandInAdOutcome::watched, {RevovaZevuviRewardType::UnlimitedLive, 30}},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto options = ParseRunnerOptions(c.arguments);
        ASSERT_TRUE(options);
        EXPECT_DOUBLE_EQ(options->adFillRate, c.fillRate);
        EXPECT_EQ(options->adOutcome, c.outcome);
        EXPECT_EQ(options->claimReward, c.claim);
    }
    const auto idle = ParseRunnerOptions({"--play-levels", "20", "--idle-level", "9"});
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->bot.idleLevel, 9);

    const std::vector<std::vector<std::string>> refused{
        {"--ad-fill-rate", "1.5"},          {"--ad-fill-rate", "-0.1"},
        {"--ad-fill-rate", "nan"},          {"--ad-fill-rate", "half"},
        {"--ad-outcome", "Watched"},        {"--ad-outcome", "0"},
        {"--ad-outcome", "skipped"},        {"--claim-reward", "rocket"},
        {"--claim-reward", "coin:3"},       {"--claim-reward", "rocket:0"},
        {"--claim-reward", "rocket:-3"},    {"--claim-reward", "rocket:3x"},
        {"--claim-reward", "rocket:"},      {"--claim-reward", "Rocket:3"},
        {"--claim-reward", "hint:100001"},  {"--idle-level", "9"},
        {"--play-levels", "2", "--idle-level", "0"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseRunnerOptions(arguments)) << ::testing::PrintToString(arguments);
}

// The error line names what is wrong.
TEST(RunnerOptionsTest, ABadClaimNamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"rocket", "'rocket' is not TYPE:N (e.g. rocket:3)"},
        {"coin:3", "'coin' is not hint, rocket or unlimited_live"},
        {"rocket:0", "'0' is not a whole number from 1 to 100000"},
    };
    for (const auto& [text, message] : cases) {
        try {
            RewardClaimOption::Parse(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Game
