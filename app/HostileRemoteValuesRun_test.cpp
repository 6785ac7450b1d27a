// Whole runs of the scripted player with a hostile remote value: each is refused with one error line,
// and the run plays as it does without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/RunnerOptions.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace Game {
namespace {

// Gives the test one whole scripted run per call, reduced to what two runs can be compared by: the
// exit code, the level lines and the error lines. A run with a refused value must yield the same
// level lines as the run with an empty document.
class HostileRemoteValuesRunTest : public Engine::Testing::EngineTest {
protected:
    struct Played {
        int exitCode = -1;
        std::vector<std::string> levels;  // the player's level lines and the run's end line
        std::vector<std::string> errors;
    };

    // Three levels with seed 1 on a fresh folder, the remote values given by `document`.
    Played PlayWith(const std::string& folder, const std::string& document) {
        // The engine is reset and the clock set to the same fake time before each run, so that
        // runs differ in their remote values and not in what an earlier run or the time of day
        // left behind.
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
        // Without this the entries read below would include the lines of the run before.
        log.Clear();
        RunnerOptions options;
        options.dataDir = DataDir() / folder;
        // An existing folder is accepted and kept, so a second call with the same name starts on
        // the data of the first. The document lies beside the folder, not in it.
        std::filesystem::create_directories(options.dataDir);
        options.remoteValues = DataDir() / (folder + ".json");
        EXPECT_TRUE(Engine::FileSystem::WriteAllText(options.remoteValues, document));
        options.bot.playLevels = 3;
        options.bot.seed = 1;
        Played played;
        played.exitCode = GameRunner(options).Run();
        for (const auto& entry : log.Entries()) {
            // Takes lines that begin with "Level", a number and a space. The end line is kept too,
            // so three levels give four entries.
            if (std::regex_search(entry.message, std::regex(R"(^Level \d+ )")) ||
                entry.message.starts_with("Game ended: "))
                played.levels.push_back(entry.message);
            if (entry.channel == Engine::LogChannel::Error || entry.channel == Engine::LogChannel::Exception)
                played.errors.push_back(entry.message);
        }
        return played;
    }
};

TEST_F(HostileRemoteValuesRunTest, ARefusedValuePlaysTheRunOfItsDefault) {
    const Played plain = PlayWith("plain", "{}");
    ASSERT_EQ(plain.exitCode, 0);
    // Three level lines and the end line. The plain run is the yardstick for all cases, so a wrong
    // one stops the test here.
    ASSERT_EQ(plain.levels.size(), 4u) << ::testing::PrintToString(plain.levels);
    ASSERT_TRUE(plain.errors.empty()) << plain.errors.front();

    struct Case {
        const char* document;
        const char* line;  // the start of the one error line
    };
    // The line quotes the value as the reader renders it, not as the document spells it: null
    // appears as "" and 1e30 as 1e+30. Finite and positive is not enough either, as 1e-30 shows.
    const Case cases[] = {
        {R"({"MistakeCount": null})",
         R"(Remote config key "MistakeCount": the value "" is not a whole number in 1..100)"},
        {R"({"MistakeCount": -2147483648})",
         R"(Remote config key "MistakeCount": the value "-2147483648" is not)"},
        {R"({"MistakeCount": 1.5})", R"(Remote config key "MistakeCount": the value "1.5" is not)"},
        {R"({"NormalLevelCoinReward": null})",
         R"(Remote config key "NormalLevelCoinReward": the value "" is not)"},
        {R"({"DefaultLevelBaseType": 99})",
         R"(Remote config key "DefaultLevelBaseType": the value "99" is not one of Sequential (1);)"},
        {R"({"DefaultLevelBaseType": -1})",
         R"(Remote config key "DefaultLevelBaseType": the value "-1" is not)"},
        {R"({"DefaultLevelBaseType": 2})",
         R"(Remote config key "DefaultLevelBaseType": the value "2" is not)"},
        {R"({"PanThreshold": 1e30})",
         R"(Remote config key "PanThreshold": the value "1e+30" is not a finite number in 0.01..1;)"},
        {R"({"PanSpeedMultiplier": 1e30})",
         R"(Remote config key "PanSpeedMultiplier": the value "1e+30" is not)"},
        {R"({"PanSpeedMultiplier": 1e-30})",
         R"(Remote config key "PanSpeedMultiplier": the value "1e-30" is not)"},
        {R"({"AddressableLevelBufferInitialSize": -2147483648})",
         R"(Remote config key "AddressableLevelBufferInitialSize": the value "-2147483648" is not)"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Each case gets its own folder, hostile0 to hostile10, so no case starts on another's
        // saved data.
        const Played played = PlayWith("hostile" + std::to_string(run++), c.document);
        EXPECT_EQ(played.exitCode, 0);
        EXPECT_EQ(played.levels, plain.levels);
        // Stops the test unless there is exactly one error, since the next line indexes it.
        ASSERT_EQ(played.errors.size(), 1u) << ::testing::PrintToString(played.errors);
        EXPECT_NE(played.errors[0].find(c.line), std::string::npos) << played.errors[0];
    }

    // The next start reads the refused value from its activation, then fetches it again: one line still.
    const Played again = PlayWith("hostile0", cases[0].document);
    // The level lines are not compared here: hostile0 already holds the data of the first case's
    // run, so this is no fresh start like the plain run.
    EXPECT_EQ(again.exitCode, 0);
    ASSERT_EQ(again.errors.size(), 1u) << ::testing::PrintToString(again.errors);
    EXPECT_NE(again.errors[0].find(cases[0].line), std::string::npos) << again.errors[0];
}

}  // namespace
}  // namespace Game
