#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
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
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->adFillRate);
    EXPECT_FALSE(defaults->adOutcome);
    EXPECT_FALSE(defaults->ownsNoAds);
    EXPECT_FALSE(defaults->adLog);
    EXPECT_FALSE(defaults->claimReward);
    EXPECT_FALSE(defaults->bot.idleLevel);

    const struct {
        std::vector<std::string> arguments;
        std::optional<double> fillRate;
        std::optional<AdOutcome> outcome;
        std::optional<RewardClaimOption> claim;
        bool ownsNoAds;
        bool adLog;
    } accepted[] = {
        {{"--ad-fill-rate", "0", "--ad-outcome", "no_fill", "--claim-reward", "hint:1"},
         0.0, AdOutcome::no_fill, RewardClaimOption{RevovaZevuviRewardType::Hint, 1}, false, false},
        {{"--ad-fill-rate", "0.25", "--ad-outcome", "closed_early", "--claim-reward", "rocket:3", "--ad-log"},
         0.25, AdOutcome::closed_early, RewardClaimOption{RevovaZevuviRewardType::Rocket, 3}, false, true},
        {{"--ad-fill-rate=1", "--claim-reward=unlimited_live:30", "--owns-no-ads"},
         1.0, std::nullopt, RewardClaimOption{RevovaZevuviRewardType::UnlimitedLive, 30}, true, false},
        {{"--ad-outcome", "display_failed"}, std::nullopt, AdOutcome::display_failed, std::nullopt, false, false},
        {{"--ad-outcome=watched"}, std::nullopt, AdOutcome::watched, std::nullopt, false, false},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto options = ParseRunnerOptions(c.arguments);
        ASSERT_TRUE(options);
        EXPECT_EQ(options->adFillRate, c.fillRate);
        EXPECT_EQ(options->adOutcome, c.outcome);
        EXPECT_EQ(options->claimReward, c.claim);
        EXPECT_EQ(options->ownsNoAds, c.ownsNoAds);
        EXPECT_EQ(options->adLog, c.adLog);
    }
    const auto idle = ParseRunnerOptions({"--play-levels", "20", "--idle-level", "9"});
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->bot.idleLevel, 9);

    const std::vector<std::vector<std::string>> refused{
        {"--ad-fill-rate", "1.5"},          {"--ad-fill-rate", "-0.1"},
        {"--ad-fill-rate", "nan"},          {"--ad-fill-rate", "half"},
        {"--ad-outcome", "Watched"},        {"--ad-outcome", "0"},
        {"--ad-outcome", "skipped"},        {"--ad-outcome", "DisplayFailed"},
        {"--owns-no-ads=maybe"},
        {"--claim-reward", "rocket"},
        {"--claim-reward", "coin:3"},       {"--claim-reward", "rocket:0"},
        {"--claim-reward", "rocket:-3"},    {"--claim-reward", "rocket:3x"},
        {"--claim-reward", "rocket:"},      {"--claim-reward", "Rocket:3"},
        {"--claim-reward", "hint:100001"},  {"--idle-level", "9"},
        {"--play-levels", "2", "--idle-level", "0"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseRunnerOptions(arguments)) << ::testing::PrintToString(arguments);
}

// --now takes the device's local time in exactly one form and only a real date and time; --fail-on-error
// is a flag.
TEST(RunnerOptionsTest, NowTakesARealLocalDateAndTimeInItsOneFormAndFailOnErrorIsAFlag) {
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->now);
    EXPECT_FALSE(defaults->failOnError);

    const auto set = ParseRunnerOptions({"--now", "2028-02-29T23:59:58", "--fail-on-error"});
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->now);
    EXPECT_EQ(*set->now, Engine::DateTime(2028, 2, 29, 23, 59, 58));
    EXPECT_EQ(set->now->Kind(), Engine::DateTimeKind::Local);
    EXPECT_TRUE(set->failOnError);

    for (const char* text : {"2027-1-1T09:00:00", "2027-02-29T09:00:00", "2027-01-01 09:00:00", "2027-01-01T24:00:00",
                             "2027-01-01T09:00", "2027-01-01T09:00:00Z", "2027-01-01T09:00:00.5", "tomorrow", ""})
        EXPECT_FALSE(ParseRunnerOptions({"--now", text})) << text;
    EXPECT_FALSE(ParseRunnerOptions({"--fail-on-error=maybe"}));
    const auto refused = Testing::ParseRunnerOptionsOrError({"--now", "2027-13-01T09:00:00"});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_EQ(std::get<std::string>(refused),
              "--now: '2027-13-01T09:00:00' is not a local date and time YYYY-MM-DDTHH:MM:SS");
}

// The error line names the option and what is wrong.
TEST(RunnerOptionsTest, ABadAdValueIsRefusedWithWhatTheOptionTakes) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--ad-fill-rate", "1.5"}, "--ad-fill-rate: '1.5' is not a chance from 0 to 1"},
        {{"--ad-fill-rate", "half"}, "--ad-fill-rate: 'half' is not a chance from 0 to 1"},
        {{"--ad-outcome", "ClosedEarly"},
         "--ad-outcome: 'ClosedEarly' is not watched, closed_early, no_fill or display_failed"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto parsed = Testing::ParseRunnerOptionsOrError(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << arguments.back();
        EXPECT_EQ(std::get<std::string>(parsed), message);
    }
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
