/*
 * Pins down which command lines the runner accepts, what each accepted one leaves in
 * RunnerOptions, and the exact error line of many refused ones. ParseRunnerOptions gives a result
 * that tests false on a refusal, so ASSERT_TRUE stands before its fields are read;
 * ParseRunnerOptionsOrError gives a variant whose OptionRefusal holds the message and the exit
 * code. The cases sit mainly in tables, so a new one is usually a new row. The tests share no
 * state, but they repeat messages and limits as literals, so rewording a refusal or moving a limit
 * in the option code means changing the rows here.
 */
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

// Covers the two options with unusual values: one whose value may be left out, and one that takes
// an enum name but not all of the enum.
TEST(RunnerOptionsTest, UiDumpTakesNoValueOrAllAndForcePopupTakesAScreenIdByItsExactName) {
    const auto none = ParseRunnerOptions({});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->uiDump, UiDumpMode::None);
    EXPECT_FALSE(none->forcePopup);

    // Another option follows the bare --ui-dump at once, so this also shows that the missing value
    // does not swallow the next argument.
    const auto active = ParseRunnerOptions({"--ui-dump", "--force-popup", "DailyRewardPopup"});
    ASSERT_TRUE(active);
    EXPECT_EQ(active->uiDump, UiDumpMode::Active);
    EXPECT_EQ(active->forcePopup, UI::ScreenId::DailyRewardPopup);

    const auto all = ParseRunnerOptions({"--ui-dump=all"});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->uiDump, UiDumpMode::All);

    // Each --force-popup row fails for its own reason: an unknown name, the wrong case, a number,
    // the declared name None that stands for no screen, and no value at all.
    const std::vector<std::vector<std::string>> refused{
        {"--ui-dump=some"},      {"--force-popup", "NoSuchPopup"}, {"--force-popup", "dailyrewardpopup"},
        {"--force-popup", "16"}, {"--force-popup", "None"},        {"--force-popup"},
    };
    for (const auto& arguments : refused) EXPECT_FALSE(ParseRunnerOptions(arguments)) << arguments.back();
}

// Accepted rows check every column, so an option that wrote into another one's field would show up
// as well.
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

    // One row per command line with the fields it must leave. std::nullopt means the option was
    // not given and its field must stay empty. The first row gives a fill rate of 0, which must
    // arrive as an optional holding 0.0, distinct from an empty one; together with the row of 1 it
    // covers both bounds.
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
        // All rows fail at the same source lines, so the trace prints the arguments to tell which
        // row it was.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto options = ParseRunnerOptions(c.arguments);
        // A failed ASSERT leaves the whole test, so the rows after it do not run; the EXPECT lines
        // below let the loop go on.
        ASSERT_TRUE(options);
        // Two empty optionals compare equal, so the same line checks both a given value and an
        // absent one.
        EXPECT_EQ(options->adFillRate, c.fillRate);
        EXPECT_EQ(options->adOutcome, c.outcome);
        EXPECT_EQ(options->claimReward, c.claim);
        EXPECT_EQ(options->ownsNoAds, c.ownsNoAds);
        EXPECT_EQ(options->adLog, c.adLog);
    }
    // --idle-level is taken only together with --play-levels; alone it is among the refused rows
    // below.
    const auto idle = ParseRunnerOptions({"--play-levels", "20", "--idle-level", "9"});
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->bot.idleLevel, 9);

    // Near misses rather than nonsense, for the larger part: "0" is the number behind watched,
    // "Watched" differs in case only, "rocket:3x" has a valid start, and "hint:100001" is one
    // above the largest count. "--owns-no-ads=maybe" shows that a flag refuses a value that is no
    // boolean.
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

// The store's options: every outcome by its exact name, the log a flag, the purchases only with the
// scripted player; the error line names the option and what it takes.
TEST(RunnerOptionsTest, TheStoreOptionsTakeTheirValuesAndRefuseAnythingElse) {
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->purchaseOutcome);
    EXPECT_FALSE(defaults->storeLog);
    EXPECT_TRUE(defaults->bot.buys.empty());
    // These are the six names of PurchaseOutcome, written out; a new enumerator is not covered
    // until it is added here.
    for (const char* outcome :
         {"completed", "cancelled", "declined", "unavailable", "duplicate", "deferred"}) {
        const auto options = ParseRunnerOptions({"--purchase-outcome", outcome, "--store-log"});
        ASSERT_TRUE(options) << outcome;
        // Turning the stored value back into text lets the loop compare with the name it passed
        // in, without a second list of enumerators.
        EXPECT_EQ(Engine::ToString(*options->purchaseOutcome), outcome);
        EXPECT_TRUE(options->storeLog);
    }
    // --buy takes a comma-separated list and keeps its order: the store pack is entry 0, the
    // limited offer entry 1.
    const auto buys =
        ParseRunnerOptions({"--play-levels", "3", "--buy", "store:gold_pack_small,limited_offer"});
    ASSERT_TRUE(buys);
    // Fatal on purpose, since buys[1] is read next and needs two entries.
    ASSERT_EQ(buys->bot.buys.size(), 2u);
    EXPECT_EQ(buys->bot.buys[1].kind, Bot::PurchaseRequest::Kind::LimitedOffer);

    // The first three messages have the form "option: reason", which CLI11 builds from the two
    // arguments of ValidationError. The last has no colon because it comes from CLI11's own rule
    // for an option that needs another.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--purchase-outcome", "Completed"},
         "--purchase-outcome: 'Completed' is not completed, cancelled, declined, unavailable, duplicate or "
         "deferred"},
        {{"--purchase-outcome", "1"},
         "--purchase-outcome: '1' is not completed, cancelled, declined, unavailable, duplicate or deferred"},
        {{"--play-levels", "3", "--buy", "shop:x"},
         "--buy: 'shop:x' is not store:ID, no_ads:ID or limited_offer"},
        {{"--buy", "limited_offer"}, "--buy requires --play-levels"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const auto parsed = Testing::ParseRunnerOptionsOrError(arguments);
        // std::get throws when the variant holds the other type, so an accepted command line has
        // to stop the test here.
        ASSERT_TRUE(std::holds_alternative<Testing::OptionRefusal>(parsed));
        EXPECT_EQ(std::get<Testing::OptionRefusal>(parsed).message, message);
    }
    EXPECT_FALSE(ParseRunnerOptions({"--store-log=maybe"}));
}

// --now takes the device's local time in exactly one form and only a real date and time; --fail-on-error
// is a flag.
TEST(RunnerOptionsTest, NowTakesARealLocalDateAndTimeInItsOneFormAndFailOnErrorIsAFlag) {
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->now);
    EXPECT_FALSE(defaults->failOnError);

    // 2028 is a leap year, so 29 February is a real date. Month, day, hour, minute and second all
    // differ, so two fields swapped in the parse would show.
    const auto set = ParseRunnerOptions({"--now", "2028-02-29T23:59:58", "--fail-on-error"});
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->now);
    EXPECT_EQ(*set->now, Engine::DateTime(2028, 2, 29, 23, 59, 58));
    // The expected value above names no kind, so the local kind is checked by itself.
    EXPECT_EQ(set->now->Kind(), Engine::DateTimeKind::Local);
    EXPECT_TRUE(set->failOnError);

    // "2027-1-1T09:00:00" is a form the date parser takes, and only the write-back comparison in
    // ParseNow refuses it. 2027 has no 29 February, and hour 24 is not read as the next midnight.
    // The other rows break the form: a space for the T, no seconds, a zone letter, a fraction, a
    // word and an empty text.
    for (const char* text : {"2027-1-1T09:00:00", "2027-02-29T09:00:00", "2027-01-01 09:00:00", "2027-01-01T24:00:00",
                             "2027-01-01T09:00", "2027-01-01T09:00:00Z", "2027-01-01T09:00:00.5", "tomorrow", ""})
        EXPECT_FALSE(ParseRunnerOptions({"--now", text})) << text;
    EXPECT_FALSE(ParseRunnerOptions({"--fail-on-error=maybe"}));
    // Month 13 has the right form but names no date; it gets the same message as a malformed text,
    // since ParseNow gives an empty optional for both.
    const auto refused = Testing::ParseRunnerOptionsOrError({"--now", "2027-13-01T09:00:00"});
    ASSERT_TRUE(std::holds_alternative<Testing::OptionRefusal>(refused));
    EXPECT_EQ(std::get<Testing::OptionRefusal>(refused).message,
              "--now: '2027-13-01T09:00:00' is not a local date and time YYYY-MM-DDTHH:MM:SS");
}

// The error line names the option and what is wrong.
TEST(RunnerOptionsTest, ABadAdValueIsRefusedWithWhatTheOptionTakes) {
    // A number outside the range and a text that is no number get the same wording, so the message
    // always tells the range.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--ad-fill-rate", "1.5"}, "--ad-fill-rate: '1.5' is not a chance from 0 to 1"},
        {{"--ad-fill-rate", "half"}, "--ad-fill-rate: 'half' is not a chance from 0 to 1"},
        {{"--ad-outcome", "ClosedEarly"},
         "--ad-outcome: 'ClosedEarly' is not watched, closed_early, no_fill or display_failed"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto parsed = Testing::ParseRunnerOptionsOrError(arguments);
        ASSERT_TRUE(std::holds_alternative<Testing::OptionRefusal>(parsed)) << arguments.back();
        EXPECT_EQ(std::get<Testing::OptionRefusal>(parsed).message, message);
    }
}

// A number option takes a plain decimal inside its range, NaN and the infinities never, and its refusal
// gives the range as a reader writes it. The step's range is one the frame loop's float step can run.
TEST(RunnerOptionsTest, ANumberOutsideItsOptionsRangeIsRefusedWithTheRangeAsAReaderWritesIt) {
    // "1e308" and "1e-300" are valid doubles that a float step could not hold: the first
    // overflows, the second rounds to 0. The twenty-digit frame count does not fit 64 bits and
    // must still be refused with the range, not wrapped to a small number. Hexadecimal is no plain
    // decimal. For the seed, 4294967296 is one above the largest 32-bit unsigned value. Rows such
    // as --hint-rate and --analytics-events belong to the nested option structs, so their limits
    // are set outside RunnerOptions::AddTo.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--step", "1e308"}, "--step: '1e308' is not a number from 0.001 to 1"},
        {{"--step", "1e-300"}, "--step: '1e-300' is not a number from 0.001 to 1"},
        {{"--step", "0"}, "--step: '0' is not a number from 0.001 to 1"},
        {{"--step", "nan"}, "--step: 'nan' is not a number from 0.001 to 1"},
        {{"--seconds", "1e308"}, "--seconds: '1e308' is not a number from 0 to 86400"},
        {{"--seconds", "abc"}, "--seconds: 'abc' is not a number from 0 to 86400"},
        {{"--seconds", "-1"}, "--seconds: '-1' is not a number from 0 to 86400"},
        {{"--frames", "10000001"}, "--frames: '10000001' is not a whole number from 0 to 10000000"},
        {{"--frames", "1.5"}, "--frames: '1.5' is not a whole number from 0 to 10000000"},
        {{"--frames", "0x10"}, "--frames: '0x10' is not a whole number from 0 to 10000000"},
        {{"--frames", "99999999999999999999"},
         "--frames: '99999999999999999999' is not a whole number from 0 to 10000000"},
        {{"--error-rate", "nan"}, "--error-rate: 'nan' is not a chance from 0 to 1"},
        {{"--hint-rate", "NaN"}, "--hint-rate: 'NaN' is not a chance from 0 to 1"},
        {{"--hint-rate", "1.01"}, "--hint-rate: '1.01' is not a chance from 0 to 1"},
        {{"--ad-fill-rate", "inf"}, "--ad-fill-rate: 'inf' is not a chance from 0 to 1"},
        {{"--analytics-fail-records", "nan"}, "--analytics-fail-records: 'nan' is not a share from 0 to 1"},
        {{"--analytics-fail-requests", "nan"}, "--analytics-fail-requests: 'nan' is not a share from 0 to 1"},
        {{"--analytics-events", "-1"}, "--analytics-events: '-1' is not a whole number from 0 to 100000"},
        {{"--addressable-latency-ms", "60001"},
         "--addressable-latency-ms: '60001' is not a whole number from 0 to 60000"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        {{"--max-continues", "1001"}, "--max-continues: '1001' is not a whole number from 0 to 1000"},
        {{"--play-levels", "0"}, "--play-levels: '0' is not a whole number from 1 to 100000"},
        {{"--play-levels", "20", "--idle-level", "100001"},
         "--idle-level: '100001' is not a whole number from 1 to 100000"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const auto parsed = Testing::ParseRunnerOptionsOrError(arguments);
        ASSERT_TRUE(std::holds_alternative<Testing::OptionRefusal>(parsed));
        EXPECT_EQ(std::get<Testing::OptionRefusal>(parsed).message, message);
        // CLI11 has a separate exit code for failed conversions. A text such as "abc" must
        // therefore be stopped by the range transform, before CLI11 tries to convert it.
        EXPECT_EQ(std::get<Testing::OptionRefusal>(parsed).exitCode,
                  static_cast<int>(CLI::ExitCodes::ValidationError));
    }

    // The bounds themselves are taken; a leading zero is decimal, not octal.
    const auto bounds = ParseRunnerOptions({"--step", "0.001", "--seconds", "86400", "--frames", "010",
                                            "--seed", "4294967295", "--error-rate", "0", "--hint-rate", "1"});
    ASSERT_TRUE(bounds);
    // Exact comparison holds here: the option's text and the literal are the same decimal and give
    // the same double.
    EXPECT_EQ(bounds->step, 0.001);
    EXPECT_EQ(bounds->seconds, 86400.0);
    // Given as "010", which read as octal would be 8.
    EXPECT_EQ(bounds->frames, 10);
    EXPECT_EQ(bounds->bot.seed, 4294967295u);
    EXPECT_EQ(bounds->bot.errorRate, 0.0);
    EXPECT_EQ(bounds->bot.hintRate, 1.0);
    // An option holds one value per command line, so the step's upper bound needs a parse of its
    // own.
    const auto longest = ParseRunnerOptions({"--step", "1"});
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->step, 1.0);
}

// The attribution options take any short printable text (a campaign's "|" among it); the refusal names
// what the option takes.
TEST(RunnerOptionsTest, TheAttributionOptionsTakeAShortPrintableTextAndTheEventsLogIsAFlag) {
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->attribution.installCampaign);
    EXPECT_FALSE(defaults->attribution.deepLinkReferrer);
    EXPECT_FALSE(defaults->eventsLog);
    const auto given = ParseRunnerOptions(
        {"--install-campaign", "summer|lapsed", "--deep-link-referrer", "friend42", "--events-log"});
    ASSERT_TRUE(given);
    EXPECT_EQ(given->attribution.installCampaign, "summer|lapsed");
    EXPECT_EQ(given->attribution.deepLinkReferrer, "friend42");
    EXPECT_TRUE(given->eventsLog);
    // Built from the class's own limit, so the longest accepted text follows that constant. The
    // messages below say 100 literally and have to be changed along with it.
    const std::string longest(AttributionOptions::kMaxLength, 'a');
    EXPECT_TRUE(ParseRunnerOptions({"--install-campaign", longest}));

    // Messages are std::string here because one is put together from the long text at run time.
    // The rows cover an empty text, one character too many, a control character, and a letter
    // whose two UTF-8 bytes lie outside ASCII. The refusal repeats the text unescaped, so the tab
    // appears in the message as a tab.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--install-campaign", ""},
         "--install-campaign: '' is not a campaign name of 1 to 100 printable ASCII characters"},
        {{"--install-campaign", longest + "a"},
         "--install-campaign: '" + longest +
             "a' is not a campaign name of 1 to 100 printable ASCII characters"},
        {{"--deep-link-referrer", "friend\t42"},
         "--deep-link-referrer: 'friend\t42' is not a referrer id of 1 to 100 printable ASCII characters"},
        {{"--deep-link-referrer", "caf\xc3\xa9"},
         "--deep-link-referrer: 'caf\xc3\xa9' is not a referrer id of 1 to 100 printable ASCII characters"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const auto parsed = Testing::ParseRunnerOptionsOrError(arguments);
        ASSERT_TRUE(std::holds_alternative<Testing::OptionRefusal>(parsed));
        EXPECT_EQ(std::get<Testing::OptionRefusal>(parsed).message, message);
    }
}

// The error line names what is wrong.
TEST(RunnerOptionsTest, ABadClaimNamesWhatIsWrong) {
    // Parse is called directly, so these messages carry no option name; the --claim-reward
    // callback adds it. Each quotes only the part that is wrong: the whole text when the colon is
    // missing, otherwise the type or the count.
    const std::pair<const char*, const char*> cases[] = {
        {"rocket", "'rocket' is not TYPE:N (e.g. rocket:3)"},
        {"coin:3", "'coin' is not hint, rocket or unlimited_live"},
        {"rocket:0", "'0' is not a whole number from 1 to 100000"},
    };
    for (const auto& [text, message] : cases) {
        try {
            RewardClaimOption::Parse(text);
            // Reached only when Parse did not throw. It records a failure without leaving the
            // loop, so the remaining rows still run. An exception of another type is not caught
            // below and fails the test by itself.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& error) {
            // Compares the characters; EXPECT_EQ on two const char* would compare the pointers.
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// The folder is taken as given, while the device id must have 1 to 100 printable characters and no
// space.
TEST(RunnerOptionsTest, TheDeviceServiceOptionsTakeAFolderAndAnIdWithoutSpaces) {
    const auto defaults = ParseRunnerOptions({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->notificationsLog);
    EXPECT_TRUE(defaults->cloudDir.empty());
    EXPECT_FALSE(defaults->deviceId);

    // The folder need not exist for this to pass, since AddTo puts no existence check on
    // --cloud-dir.
    const auto set =
        ParseRunnerOptions({"--notifications-log", "--cloud-dir", "/tmp/cloud", "--device-id", "second"});
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->notificationsLog);
    EXPECT_EQ(set->cloudDir, "/tmp/cloud");
    EXPECT_EQ(set->deviceId, "second");

    // The 101 characters are one above the limit, written as a number because the constant is
    // local to RunnerOptions.cpp. The last row gives --cloud-dir no value, which is refused,
    // unlike a bare --ui-dump.
    const std::vector<std::vector<std::string>> refused{{"--device-id", ""},
                                                        {"--device-id", "two words"},
                                                        {"--device-id", std::string(101, 'a')},
                                                        {"--cloud-dir"}};
    for (const auto& arguments : refused) EXPECT_FALSE(ParseRunnerOptions(arguments)) << arguments.back();
}

}  // namespace
}  // namespace Game
