/*
 * Checks the reward list both through the whole command line and through its own parser. The
 * command line shows that a list is taken or refused, the direct call shows the exact message of a
 * refusal.
 */
#include "app/RewardPopupOption.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "app/testing/ParseRunnerOptions.h"

namespace Game {
namespace {

using GameSystem::Enum::ConsumableItemType;
using Testing::ParseRunnerOptions;

TEST(RewardPopupOptionTest, TakesGoldHintsAndRocketsInTheirOrder) {
    EXPECT_FALSE(ParseRunnerOptions({})->rewardPopup);
    // Gold comes twice on purpose: equal types stay separate entries in the order given and are
    // not summed. 100000 is the largest amount taken.
    const auto options = ParseRunnerOptions({"--reward-popup", "gold:50,hint:2,rocket:1,gold:100000"});
    ASSERT_TRUE(options);
    const std::vector<RewardPopupOption::Reward> expected = {{ConsumableItemType::Gold, 50},
                                                             {ConsumableItemType::Hint, 2},
                                                             {ConsumableItemType::Rocket, 1},
                                                             {ConsumableItemType::Gold, 100000}};
    EXPECT_EQ(options->rewardPopup->rewards, expected);
}

TEST(RewardPopupOptionTest, ABadItemIsRefusedNamingWhatIsWrong) {
    // The text "gold:50," has an empty item after its comma, which fails for want of a colon. The
    // last case has ten valid items, one over the limit.
    const std::pair<const char*, const char*> cases[] = {
        {"lives:2", "'lives' is not gold, hint or rocket"},
        {"Gold:2", "'Gold' is not gold, hint or rocket"},
        {"gold", "'gold' is not TYPE:N (e.g. gold:50)"},
        {"gold:50,", "'' is not TYPE:N (e.g. gold:50)"},
        {"gold:0", "'0' is not a whole number from 1 to 100000"},
        {"hint:100001", "'100001' is not a whole number from 1 to 100000"},
        {"rocket:-1", "'-1' is not a whole number from 1 to 100000"},
        {"gold:5x", "'5x' is not a whole number from 1 to 100000"},
        {"gold:1,gold:1,gold:1,gold:1,gold:1,gold:1,gold:1,gold:1,gold:1,gold:1", "more than 9 rewards"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_FALSE(ParseRunnerOptions({"--reward-popup", text})) << text;
        try {
            RewardPopupOption::Parse(text);
            // Reached only when Parse returns; an exception of another type passes the catch below
            // and fails the test as well.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Game
