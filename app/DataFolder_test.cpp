#include "app/DataFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameRunner.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

// An environment variable set (or unset, for an empty value) for the object's life.
class DataFolderTestEnvironment {
public:
    DataFolderTestEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }
    ~DataFolderTestEnvironment() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    DataFolderTestEnvironment(const DataFolderTestEnvironment&) = delete;
    DataFolderTestEnvironment& operator=(const DataFolderTestEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class DataFolderTest : public Engine::Testing::EngineTest {
protected:
    // A run that ends a second after the game has settled.
    static int RunOn(const fs::path& dataDir) {
        RunnerOptions options;
        options.dataDir = dataDir;
        return GameRunner(options).Run();
    }
};

// No --data-dir (or an empty one, as the script passes it on): the README's folder, from
// GAME_DATA_DIR, else under the home folder.
TEST_F(DataFolderTest, WithoutAFolderTheRunTakesTheReadmesDefault) {
    struct Case {
        const char* name;
        std::string gameDataDir;
        fs::path expected;
    };
    const fs::path home = DataDir() / "home";
    for (const Case& c : {Case{"GAME_DATA_DIR", (DataDir() / "from-env").string(), DataDir() / "from-env"},
                          Case{"home", "", home / ".local/share/hidden-object-game"}}) {
        SCOPED_TRACE(c.name);
        Engine::Testing::ResetEngine();
        DataFolderTestEnvironment dataDir("GAME_DATA_DIR", c.gameDataDir);
        DataFolderTestEnvironment homeDir("HOME", home.string());
        EXPECT_EQ(DataFolder::Default(), c.expected);
        EXPECT_EQ(RunOn({}), 0);
        EXPECT_EQ(Engine::Paths::PersistentDataPath(), c.expected);
        EXPECT_TRUE(fs::exists(c.expected / Engine::DataFolderLock::kFileName));
    }
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "Data folder"));
}

// A folder whose path is too long for the save databases is refused at the start, with both
// lengths; one at the limit runs and saves.
TEST_F(DataFolderTest, AFolderPathTooLongForTheSaveDatabasesIsRefusedWithTheLimitAndTheLength) {
    const size_t limit = Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::MaxPersistentDataPathLength();
    for (const size_t length : {limit, limit + 1, size_t{460}}) {
        SCOPED_TRACE(length);
        Engine::Testing::ResetEngine();
        log.Clear();
        std::string path = DataDir().string();
        while (path.size() + 101 < length) path += "/" + std::string(99, 'd');
        path += "/" + std::string(length - path.size() - 1, 'f');
        ASSERT_EQ(path.size(), length);
        const int code = RunOn(path);
        if (length <= limit) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
            EXPECT_FALSE(fs::is_empty(fs::path(path) / "SaveDatabases"));
            continue;
        }
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(log.Contains(
            Engine::LogChannel::Error,
            fmt::format("its path is {} characters long, the save databases need one of at most {}", length,
                        limit)));
        EXPECT_EQ(Engine::Time::FrameCount(), 0);
        EXPECT_FALSE(fs::exists(path));
    }
}

// A link to nothing or a file where the folder would be: the line says which, not "File exists".
TEST_F(DataFolderTest, ALinkToNothingOrAFileInTheWayIsNamed) {
    const fs::path link = DataDir() / "link";
    fs::create_symlink(DataDir() / "gone", link);
    const fs::path file = DataDir() / "file";
    { std::ofstream(file) << "x"; }
    struct Case {
        fs::path dataDir;
        std::string reason;
    };
    for (const Case& c : {Case{link, fmt::format("'{}' is a link to '{}', which does not exist",
                                                 link.string(), (DataDir() / "gone").string())},
                          Case{link / "below", fmt::format("'{}' is a link to '{}'", link.string(),
                                                           (DataDir() / "gone").string())},
                          Case{file / "below", fmt::format("'{}' is a file, not a folder", file.string())}}) {
        SCOPED_TRACE(c.dataDir.string());
        log.Clear();
        EXPECT_EQ(RunOn(c.dataDir), 1);
        EXPECT_TRUE(log.Contains(
            Engine::LogChannel::Error,
            fmt::format("Data folder '{}' cannot be created: {}", c.dataDir.string(), c.reason)));
        EXPECT_FALSE(log.Contains("File exists"));
        EXPECT_EQ(Engine::Time::FrameCount(), 0);
    }
}

}  // namespace
}  // namespace Game
