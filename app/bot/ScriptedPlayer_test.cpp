#include "app/bot/ScriptedPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/ChestGrantOption.h"
#include "app/GameRunner.h"
#include "app/RewardLog.h"
#include "app/RewardPopupOption.h"
#include "app/RunnerOptions.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Clock.h"

namespace Game::Bot {
namespace {

class ScriptedPlayerTest : public Engine::Testing::EngineTest {
protected:
    // A game process on a fresh folder; its exit code and the player's level lines.
    int Play(const std::string& folder, BotOptions bot, std::optional<UI::ScreenId> forcePopup = std::nullopt,
             std::optional<AdOutcome> adOutcome = std::nullopt) {
        RunnerOptions options;
        options.bot = bot;
        options.forcePopup = forcePopup;
        options.adOutcome = adOutcome;
        return Play(folder, options);
    }

    // A game process on the folder (made when missing); its exit code, and the level lines, the day
    // lines and the end lines of its launches.
    int Play(const std::string& folder, RunnerOptions options) {
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
        log.Clear();
        options.dataDir = DataDir() / folder;
        std::filesystem::create_directories(options.dataDir);
        const int code = GameRunner(options).Run();
        lines.clear();
        days.clear();
        ends.clear();
        for (const auto& entry : log.Entries()) {
            if (std::regex_search(entry.message, std::regex(R"(^Level \d+ )")))
                lines.push_back(entry.message);
            if (entry.message.starts_with("Bot: day ")) days.push_back(entry.message);
            if (entry.message.starts_with("Game ended: ")) ends.push_back(entry.message);
        }
        return code;
    }

    // The screens' buttons the player tapped, in order; the HUD's presses (widgets, the intro) fall between.
    std::string ScreenTaps() const {
        std::string taps;
        for (const auto& entry : log.Entries()) {
            if (!entry.message.starts_with("Bot: taps ")) continue;
            const std::string tap = entry.message.substr(10);
            const std::string screen = tap.substr(0, tap.find('/'));
            if (screen.ends_with("Popup") || screen.ends_with("Window") || screen == "HomePanel")
                taps += (taps.empty() ? "" : " ") + tap;
        }
        return taps;
    }

    static BotOptions Levels(int count, uint32_t seed) {
        BotOptions bot;
        bot.playLevels = count;
        bot.seed = seed;
        return bot;
    }

    std::vector<std::string> lines;
    std::vector<std::string> days;
    std::vector<std::string> ends;
};

// The engine's draws and the player's follow from the one seed, so a fresh folder replays the run.
TEST_F(ScriptedPlayerTest, OneSeedGivesTheSameLinesOnTwoFreshFolders) {
    BotOptions bot = Levels(2, 7);
    bot.errorRate = 0.3;
    bot.hintRate = 0.3;
    ASSERT_EQ(Play("first", bot), 0);
    const std::vector<std::string> first = lines;
    ASSERT_EQ(first.size(), 2u) << ::testing::PrintToString(first);
    EXPECT_TRUE(first[0].starts_with("Level 1 B4-2: won")) << first[0];
    EXPECT_TRUE(log.Contains("Bot: tutorial completed"));
    // The player's last line: the frames' wall times.
    const auto entries = log.Entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return std::regex_match(
            entry.message, std::regex(R"(Bot: 2 of 2 levels played; wall time per frame mean [0-9.]+ ms, )"
                                      R"(99th percentile [0-9.]+ ms, max [0-9.]+ ms over \d+ frames)"));
    }));

    ASSERT_EQ(Play("second", bot), 0);
    EXPECT_EQ(lines, first);
}

// After the last level the player goes home like after any other and waits there: the won coins fly
// to the gold counter, which ends on the saved gold, before the run ends in the menu.
TEST_F(ScriptedPlayerTest, AfterTheLastLevelThePlayerWaitsHomeUntilTheRewardRunHasPlayed) {
    RunnerOptions options;
    options.bot = Levels(1, 7);
    options.rewardLog = true;
    ASSERT_EQ(Play("home", options), 0);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    std::vector<std::string> rewardsAfterLevel;
    bool levelEnded = false;
    for (const auto& entry : log.Entries()) {
        levelEnded = levelEnded || entry.message.starts_with("Level 1 ");
        if (levelEnded && entry.message.starts_with(RewardLog::kPrefix))
            rewardsAfterLevel.push_back(entry.message);
    }
    ASSERT_FALSE(rewardsAfterLevel.empty());
    EXPECT_TRUE(std::any_of(rewardsAfterLevel.begin(), rewardsAfterLevel.end(), [](const std::string& line) {
        return std::regex_search(line, std::regex(R"(group 4 ends: gold shown (\d+) saved \1,)"));
    })) << ::testing::PrintToString(rewardsAfterLevel);
    EXPECT_TRUE(rewardsAfterLevel.back().ends_with("run ends")) << rewardsAfterLevel.back();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].starts_with("Game ended: state Menu,")) << ends[0];
}

// Wrong taps are the only mistakes the player makes: its taps land where they find their object.
// B5-2 has an object wholly under an earlier one's tap area, which no tap reaches; that level can run out
// of time, never out of mistakes.
TEST_F(ScriptedPlayerTest, WithoutWrongTapsEveryLevelIsWonWithoutAMistake) {
    BotOptions bot = Levels(3, 7);
    bot.errorRate = 0.0;
    ASSERT_EQ(Play("steady", bot), 0);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("mistakes 0 counted 0 ignored"), std::string::npos) << line;
        EXPECT_NE(line.find("continues 0"), std::string::npos) << line;
        EXPECT_NE(line.find(": won,"), std::string::npos) << line;
    }
    EXPECT_TRUE(lines[0].starts_with("Level 1 B4-2: won")) << lines[0];
}

// The player taps the screens' buttons by name, and closes the popup forced over the home screen at each
// return home, after the last level too. After a win it doubles the gold for an ad; not watched, it
// claims the gold as it is. With this seed the second level runs out of mistakes, the fail popup offers
// its rewarded continue and the gold does not cover a coin continue. The player takes the ad first:
// watched, the level goes on and is won; closed early, the popup stays and the player presses
// let-me-fail past the progress-lost warning (it found objects) until home shows, and gives up.
TEST_F(ScriptedPlayerTest, ThePlayerTapsTheScreensButtonsByNameAndTriesTheRewardedContinueFirst) {
    struct Case {
        AdOutcome outcome;
        std::string taps;
        std::string result;
        std::string giveUp;
    };
    // After the first win the game asks for the notification permission too, once: the player allows it.
    const std::string play =
        " DailyRewardPopup/CloseButton NotificationPermissionRequestPopup/AllowButton HomePanel/PlayButton ";
    const Case cases[] = {
        {AdOutcome::watched,
         "LevelSuccessPopup/ExtraGoldButton" + play +
             "FinishFailPopup/CoinPlayOnPanel/RewardedContinueButton LevelSuccessPopup/ExtraGoldButton "
             "DailyRewardPopup/CloseButton",
         ": won,", ""},
        {AdOutcome::closed_early,
         "LevelSuccessPopup/ExtraGoldButton LevelSuccessPopup/ClaimButton" + play +
             "FinishFailPopup/CoinPlayOnPanel/RewardedContinueButton "
             "FinishFailPopup/CoinPlayOnPanel/LetMeFailButton "
             "FinishFailPopup/CoinPlayOnPanel/LetMeFailButton FinishFailPopup/HomeRetryPanel/HomeButton "
             "DailyRewardPopup/CloseButton",
         ": failed,", "Bot: B5-2 pre-failed, gives up after 1 warnings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.outcome));
        ASSERT_EQ(Play("forced-" + Engine::ToString(c.outcome), Levels(2, 7), UI::ScreenId::DailyRewardPopup,
                       c.outcome),
                  0);
        ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
        EXPECT_EQ(ScreenTaps(), c.taps);
        EXPECT_NE(lines[1].find(c.result), std::string::npos) << lines[1];
        if (!c.giveUp.empty()) {
            EXPECT_TRUE(log.Contains(c.giveUp));
        }
    }
}

// With the gold for it, a rewarded continue not watched is followed by a coin continue at the first
// tier's price, and the player plays on; once --max-continues are bought it lets the level fail.
TEST_F(ScriptedPlayerTest, AnUnwatchedRewardedContinueIsFollowedByACoinContinueWhenTheGoldCoversIt) {
    RunnerOptions options;
    options.bot = Levels(2, 7);
    options.adOutcome = AdOutcome::closed_early;
    options.rewardPopup = RewardPopupOption::Parse("gold:1000");
    ASSERT_EQ(Play("coin continue", options), 0);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    const std::string taps = ScreenTaps();
    const size_t rewarded = taps.find("FinishFailPopup/CoinPlayOnPanel/RewardedContinueButton");
    const size_t coin = taps.find("FinishFailPopup/CoinPlayOnPanel/ContinueButton");
    ASSERT_NE(rewarded, std::string::npos) << taps;
    ASSERT_NE(coin, std::string::npos) << taps;
    EXPECT_LT(rewarded, coin) << taps;
    EXPECT_TRUE(log.Contains("Bot: B5-2 pre-failed, continue 1 for 250 gold"));
    EXPECT_NE(lines[1].find("continues 1"), std::string::npos) << lines[1];
}

// Two chests announced at the first menu visit: each popup's buttons show only after its animations, and
// the second popup, opened under the same name, is answered again.
TEST_F(ScriptedPlayerTest, ThePlayerOpensAndClaimsEachAnnouncedChestAndPlaysOn) {
    RunnerOptions options;
    options.bot = Levels(2, 7);
    options.grantChest = ChestGrantOption{.type = GameSystem::ChestSystem::ChestType::Small, .count = 2};
    ASSERT_EQ(Play("chests", options), 0);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    std::string taps;
    for (const auto& entry : log.Entries())
        if (entry.message.starts_with("Bot: taps OpeningChestPopup/")) taps += entry.message.substr(28) + " ";
    EXPECT_EQ(taps, "OpenButton ClaimButton OpenButton ClaimButton ");
}

// --days 3: the levels spread 2, 1, 1 over three device days, one launch a day in one process on one
// folder. The same command twice on fresh folders gives the same lines and dates, and each day ends as a
// separate launch on that day would: the day's first session, the first day's first open.
TEST_F(ScriptedPlayerTest, DaysSpreadTheLevelsOverLaunchesOnConsecutiveDaysAsSeparateLaunchesWould) {
    RunnerOptions options;
    options.bot = Levels(4, 7);
    options.bot.days = 3;
    options.now = RunnerOptions::ParseNow("2027-01-01T09:00:00");
    ASSERT_EQ(Play("days", options), 0);
    EXPECT_EQ(days, (std::vector<std::string>{"Bot: day 1 of 3, 2027-01-01 09:00:00",
                                              "Bot: day 2 of 3, 2027-01-02 09:00:00",
                                              "Bot: day 3 of 3, 2027-01-03 09:00:00"}));
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(fmt::format("Level {} ", i + 1))) << lines[i];
    ASSERT_EQ(ends.size(), 3u);
    for (const std::string& end : ends)
        EXPECT_NE(end.find("session 0 of the day, first open 2027-01-01 09:00:0"), std::string::npos) << end;
    EXPECT_TRUE(log.Contains("Bot: 4 of 4 levels played"));
    const std::vector<std::string> daysLines = lines;
    const std::vector<std::string> daysEnds = ends;

    ASSERT_EQ(Play("days again", options), 0);
    EXPECT_EQ(lines, daysLines);
    EXPECT_EQ(ends, daysEnds);

    // Three processes on one folder, each with its day's time and levels.
    std::vector<std::string> separateLines;
    std::vector<std::string> separateEnds;
    const char* starts[] = {"2027-01-01T09:00:00", "2027-01-02T09:00:00", "2027-01-03T09:00:00"};
    for (int day = 0; day < 3; ++day) {
        RunnerOptions launch;
        launch.bot = Levels(options.bot.LevelsOnDay(day), 7);
        launch.now = RunnerOptions::ParseNow(starts[day]);
        ASSERT_EQ(Play("separate", launch), 0);
        separateLines.insert(separateLines.end(), lines.begin(), lines.end());
        separateEnds.insert(separateEnds.end(), ends.begin(), ends.end());
    }
    EXPECT_EQ(separateEnds, daysEnds);
    // The same levels played the same way; only their numbers start again at each process.
    const auto unnumbered = [](std::vector<std::string> levelLines) {
        for (std::string& line : levelLines)
            line = std::regex_replace(line, std::regex(R"(^Level \d+ )"), "");
        return levelLines;
    };
    EXPECT_EQ(unnumbered(separateLines), unnumbered(daysLines));
}

// --buy store:ID opens the store from the menu's gold counter at the first menu visit and presses the
// card's price; the completed popup is read and let go, the pack's gold granted once. Cancelled, the
// cancelled popup is let go the same way and nothing is granted.
TEST_F(ScriptedPlayerTest, ThePlayerBuysAStorePackFromTheGoldCounterAndLetsTheStatusPopupGo) {
    struct Case {
        const char* name;
        std::optional<PurchaseOutcome> outcome;
        const char* statusPopup;
        bool granted;
    };
    for (const Case& c : {Case{"completed", std::nullopt, "PurchaseCompletedPopup", true},
                          Case{"cancelled", PurchaseOutcome::cancelled, "PurchaseCancelledPopup", false}}) {
        SCOPED_TRACE(c.name);
        RunnerOptions options;
        options.bot = Levels(1, 7);
        options.bot.buys = PurchaseRequest::ParseList("store:gold_pack_small");
        options.purchaseOutcome = c.outcome;
        options.storeLog = true;
        ASSERT_EQ(Play(c.name, options), 0);
        EXPECT_TRUE(log.Contains("Bot: buys store:gold_pack_small (1 of 1)"));
        const std::string taps = ScreenTaps();
        EXPECT_TRUE(std::regex_search(taps, std::regex(R"(StorePopup/(\S+/)?gold_pack_small/PriceButton )" +
                                                       std::string(c.statusPopup) + "/ContinueButton")))
            << taps;
        const auto entries = log.Entries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const auto& entry) {
                                    return entry.message.starts_with("Store: ") &&
                                           entry.message.ends_with("grant gold_pack_small: Gold 250");
                                }),
                  c.granted ? 1 : 0);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
    }
}

// A purchase that never finds its place (no level with a banner in the run) is named at the end.
TEST_F(ScriptedPlayerTest, APurchaseNotMadeByTheEndIsNamedInAnErrorLine) {
    RunnerOptions options;
    options.bot = Levels(1, 7);
    options.bot.buys = PurchaseRequest::ParseList("no_ads:remove_ads");
    ASSERT_EQ(Play("not made", options), 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Bot: 1 of 1 purchases not made: no_ads:remove_ads"));
}

// A first level whose data is broken is left out of the order in a copy of the shipped assets: Play
// starts the next level, and the run says once which level it skipped and why.
TEST_F(ScriptedPlayerTest, ABrokenFirstLevelIsSkippedOnceAndTheNextLevelIsPlayed) {
    const std::filesystem::path shipped = Engine::Paths::AssetsPath();
    const Engine::Testing::TemporaryAssets assets;
    std::filesystem::copy(shipped, Engine::Paths::AssetsPath(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(
        assets.Write("LevelData/B4-2_LevelData.json", R"({"levelId": "B4-2", "levelObjects": [{"id": )"));

    ASSERT_EQ(Play("broken first", Levels(2, 7)), 0);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(lines[0].starts_with("Level 1 B5-2: ")) << lines[0];
    const auto count = [&](const std::string& text) {
        const auto entries = log.Entries();
        return std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.message.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("Resource 'LevelData/B4-2_LevelData' is not valid JSON"), 1);
    EXPECT_EQ(count("The level order skips \"B4-2\": its level data 'LevelData/B4-2_LevelData' is missing or "
                    "broken."),
              1);
    // The tutorial names its objects on the skipped level only, so it gives way too.
    EXPECT_EQ(count("The tutorial names no object to find on the first level played"), 1);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 3u);
}

}  // namespace
}  // namespace Game::Bot
