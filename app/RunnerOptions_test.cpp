#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Game
