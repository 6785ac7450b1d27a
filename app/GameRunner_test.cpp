#include "app/GameRunner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/DataFolderLock.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Game {
namespace {

class GameRunnerTest : public Engine::Testing::EngineTest {
protected:
    int RunGame(int frames = 600) {
        RunnerOptions options;
        options.dataDir = DataDir();
        options.frames = frames;
        return GameRunner(options).Run();
    }
};

TEST_F(GameRunnerTest, ASecondGameOnTheSameDataFolderStopsAtOnceWithTheReason) {
    auto held = Engine::DataFolderLock::Acquire(DataDir());
    ASSERT_TRUE(held) << held.Error();
    EXPECT_EQ(RunGame(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "another game process is using " + DataDir().string()));
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SaveDatabases"));
}

TEST_F(GameRunnerTest, AGameWithoutItsSettingsExitsWithTheReason) {
    Engine::TemporaryFolder emptyAssets("no-assets");
    Engine::Paths::SetAssetsPath(emptyAssets.Path());
    const int code = RunGame(5);
    Engine::Paths::SetAssetsPath({});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The SDK does not start: the settings asset could not be loaded"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The SDK did not start."));
}

// Runs the game in a child process under a file-size limit; the child sends back its error lines.
TEST_F(GameRunnerTest, AFileSizeLimitFailsTheWritesWithErrorLinesInsteadOfKillingTheGame) {
    int lines[2];
    ASSERT_EQ(pipe(lines), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(lines[0]);
        const rlimit limit{0, 0};  // no file may grow
        setrlimit(RLIMIT_FSIZE, &limit);
        const int code = RunGame();
        std::string errors;
        for (const auto& entry : log.Entries())
            if (entry.channel == Engine::LogChannel::Error) errors += entry.message + "\n";
        if (write(lines[1], errors.data(), errors.size()) != static_cast<ssize_t>(errors.size())) _exit(3);
        _exit(code);
    }
    close(lines[1]);
    std::string errors;
    char buffer[4096];
    for (ssize_t n; (n = read(lines[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, static_cast<size_t>(n));
    close(lines[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(errors.find("File too large"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Game
