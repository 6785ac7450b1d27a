#include "app/bot/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/RunnerOptions.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace Game::Bot {
namespace {

class ScriptedPlayerTest : public Engine::Testing::EngineTest {
protected:
    // A game process on a fresh folder; its exit code and the player's level lines.
    int Play(const std::string& folder, BotOptions bot, std::optional<UI::ScreenId> forcePopup = std::nullopt,
             std::optional<AdOutcome> adOutcome = std::nullopt) {
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / folder;
        std::filesystem::create_directories(options.dataDir);
        options.bot = bot;
        options.forcePopup = forcePopup;
        options.adOutcome = adOutcome;
        const int code = GameRunner(options).Run();
        lines.clear();
        for (const auto& entry : log.Entries())
            if (std::regex_search(entry.message, std::regex(R"(^Level \d+ )")))
                lines.push_back(entry.message);
        return code;
    }

    static BotOptions Levels(int count, uint32_t seed) {
        BotOptions bot;
        bot.playLevels = count;
        bot.seed = seed;
        return bot;
    }

    std::vector<std::string> lines;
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
    EXPECT_TRUE(log.Contains("wall time per frame"));

    ASSERT_EQ(Play("second", bot), 0);
    EXPECT_EQ(lines, first);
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

// The player taps the screens' buttons by name, and closes a popup forced over the home screen first;
// with this seed the second level runs out of mistakes, the fail popup offers its rewarded continue and
// the gold does not cover a coin continue. The player takes the ad first: watched, the level goes on and
// is won; closed early, the popup stays and the player gives up.
TEST_F(ScriptedPlayerTest, ThePlayerTapsTheScreensButtonsByNameAndTriesTheRewardedContinueFirst) {
    struct Case {
        AdOutcome outcome;
        std::string lastTaps;
        std::string result;
    };
    const Case cases[] = {
        {AdOutcome::watched, "FinishFailPopup/RewardedContinueButton", ": won,"},
        {AdOutcome::closed_early, "FinishFailPopup/RewardedContinueButton FinishFailPopup/HomeButton",
         ": failed,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.outcome));
        ASSERT_EQ(Play("forced-" + Engine::ToString(c.outcome), Levels(2, 7), UI::ScreenId::DailyRewardPopup,
                       c.outcome),
                  0);
        ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
        // The screens' buttons; the HUD's presses (widgets, the intro) fall between them.
        std::string taps;
        for (const auto& entry : log.Entries()) {
            if (!entry.message.starts_with("Bot: taps ")) continue;
            const std::string tap = entry.message.substr(10);
            if (tap.find("Popup/") != std::string::npos || tap.find("Window/") != std::string::npos)
                taps += (taps.empty() ? "" : " ") + tap;
        }
        EXPECT_EQ(taps, "LevelSuccessPopup/HomeButton DailyRewardPopup/CloseButton HomeWindow/PlayButton " +
                            c.lastTaps);
        EXPECT_NE(lines[1].find(c.result), std::string::npos) << lines[1];
    }
}

}  // namespace
}  // namespace Game::Bot
