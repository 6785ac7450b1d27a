/*
 * Checks the chest grant option through the runner's whole command line and, for the wording of
 * refusals, through the parser itself. Both tests are tables, so a new kind or a changed count
 * limit means new rows here.
 */
#include "app/ChestGrantOption.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/testing/ParseRunnerOptions.h"

namespace Game {
namespace {

using GameSystem::ChestSystem::ChestType;
using Testing::ParseRunnerOptions;

TEST(ChestGrantOptionTest, TakesAGenericKindAndACountFrom1To20) {
    // Without the option there is no grant at all, rather than one with the default kind and
    // count.
    EXPECT_FALSE(ParseRunnerOptions({})->grantChest);
    const struct {
        const char* text;
        ChestGrantOption grant;
    } accepted[] = {
        {"level", {ChestType::Level, 1}},   {"level:2", {ChestType::Level, 2}},
        {"star:20", {ChestType::Star, 20}}, {"small:3", {ChestType::Small, 3}},
        {"medium", {ChestType::Medium, 1}}, {"large:1", {ChestType::Large, 1}},
    };
    // Texts without a number expect a count of 1; "star:20" sits on the upper limit and "large:1"
    // on the lower.
    for (const auto& c : accepted) {
        const auto options = ParseRunnerOptions({"--grant-chest", c.text});
        ASSERT_TRUE(options) << c.text;
        EXPECT_EQ(options->grantChest, c.grant) << c.text;
    }
}

TEST(ChestGrantOptionTest, ABadValueIsRefusedNamingWhatIsWrong) {
    // The message quotes just the part that is wrong: "Level:2" is refused for its capital letter
    // and names 'Level', while "level:2x" has a good kind and names '2x'.
    const std::pair<const char*, const char*> cases[] = {
        {"gift", "'gift' is not small, medium, large, level or star"},
        {"Level:2", "'Level' is not small, medium, large, level or star"},
        {"predefinedgiftbox", "'predefinedgiftbox' is not small, medium, large, level or star"},
        {"level:0", "'0' is not a whole number from 1 to 20"},
        {"level:21", "'21' is not a whole number from 1 to 20"},
        {"level:-1", "'-1' is not a whole number from 1 to 20"},
        {"level:2x", "'2x' is not a whole number from 1 to 20"},
        {"level:", "'' is not a whole number from 1 to 20"},
    };
    for (const auto& [text, message] : cases) {
        // The command line shows only that the value is refused, so the text of the message is
        // checked on a direct call.
        EXPECT_FALSE(ParseRunnerOptions({"--grant-chest", text})) << text;
        try {
            ChestGrantOption::Parse(text);
            // Reached only when Parse did not throw.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Game
