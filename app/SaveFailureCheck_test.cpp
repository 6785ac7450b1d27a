#include "app/SaveFailureCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/DriveAction.h"
#include "app/GameRunner.h"
#include "engine/storage/WriteFailures.h"
#include "engine/testing/DatabaseFolderCapacity.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SmallFileSystem.h"
#include "engine/time/Clock.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

// A small disk, as the save databases' file layer makes it or as a real tmpfs (where the machine
// lets the test mount one); the data folder on it.
class SmallDiskRunTest : public Engine::Testing::EngineTest {
protected:
    // False (after a skip message) when a real small disk cannot be mounted here.
    bool MakeDisk(bool realDisk, size_t bytes) {
        capacity_.reset();
        disk_.reset();
        if (!realDisk) {
            capacity_.emplace(bytes);
            dataDir_ = DataDir() / "on-the-file-layer";
            return true;
        }
        disk_.emplace(bytes);
        dataDir_ = disk_->Path() / "data";
        return disk_->IsMounted();
    }

    int RunOnTheDisk(const std::string& drive) {
        RunnerOptions options;
        options.dataDir = dataDir_;
        if (!drive.empty()) options.drive = DriveAction::ParseList(drive);
        return GameRunner(options).Run();
    }

    static void NextProcess() {
        Engine::Testing::ResetEngine();
        Engine::Clock::SetFake(FakeNowUtc());
    }

    long LinesWith(const std::string& text) const {
        return std::ranges::count_if(
            log.Entries(), [&](const auto& entry) { return entry.message.find(text) != std::string::npos; });
    }

    std::string SummaryOfTheRun() const {
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("Game ended: ")) return entry.message;
        return {};
    }

    void TearDown() override {
        EngineTest::TearDown();
        capacity_.reset();
        disk_.reset();
    }

    fs::path dataDir_;
    std::optional<Engine::Testing::DatabaseFolderCapacity> capacity_;
    std::optional<Engine::Testing::SmallFileSystem> disk_;
};

// A 1 MB disk holds a won level: the next start shows its gold and level, and neither run has an
// error line.
TEST_F(SmallDiskRunTest, AWonLevelIsKeptOnA1MbDisk) {
    for (const bool realDisk : {false, true}) {
        SCOPED_TRACE(realDisk ? "tmpfs" : "file layer");
        NextProcess();
        log.Clear();
        if (!MakeDisk(realDisk, 1024 * 1024))
            GTEST_SKIP() << disk_->Reason() << "; the file layer's case ran";
        EXPECT_EQ(RunOnTheDisk("find-all,wait:1,home"), 0);
        EXPECT_NE(SummaryOfTheRun().find("gold 210, hints 2, level 2"), std::string::npos)
            << SummaryOfTheRun();
        NextProcess();
        EXPECT_EQ(RunOnTheDisk(""), 0);
        EXPECT_NE(SummaryOfTheRun().find("gold 210, hints 2, level 2"), std::string::npos)
            << SummaryOfTheRun();
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
        EXPECT_EQ(LinesWith("Saves failed"), 0);
    }
}

// A disk too small for the saves: one line says so whatever the number of saves that fail, and the
// run ends with a line counting them and exit code 1.
TEST_F(SmallDiskRunTest, AFullDiskIsSaidOnceAndTheRunExitsNonZero) {
    for (const bool realDisk : {false, true}) {
        SCOPED_TRACE(realDisk ? "tmpfs" : "file layer");
        NextProcess();
        log.Clear();
        if (!MakeDisk(realDisk, 200 * 1024)) GTEST_SKIP() << disk_->Reason() << "; the file layer's case ran";
        EXPECT_EQ(RunOnTheDisk("find-all,wait:1,home"), 1);
        EXPECT_EQ(LinesWith("Saves cannot be written: the disk of '" + (dataDir_ / "SaveDatabases").string() +
                            "' is full"),
                  1);
        EXPECT_EQ(LinesWith("Could not save"), 0);
        EXPECT_EQ(LinesWith("file is null"), 0);
        EXPECT_EQ(LinesWith("writes or opens of the save databases failed"), 1);
        const auto entries = log.Entries();
        ASSERT_FALSE(entries.empty());
        EXPECT_NE(entries.back().message.find("the exit code is 1"), std::string::npos)
            << entries.back().message;
    }
}

// With --days the statics are reset between launches: failures of an earlier launch still count.
TEST_F(SmallDiskRunTest, FailuresCollectedBeforeTheResetBetweenLaunchesStillFailTheRun) {
    SaveFailureCheck check;
    EXPECT_EQ(check.Apply(0), 0);
    Engine::Storage::WriteFailures::Record(DataDir() / "db", "database or disk is full", true);
    check.Collect();
    Engine::Testing::ResetEngine();
    log.Clear();
    EXPECT_EQ(check.Apply(0), 1);
    EXPECT_EQ(check.Apply(3), 3);
    EXPECT_TRUE(
        log.Contains("Saves failed: 1 writes or opens of the save databases failed (the first: db: "
                     "database or disk is full); the exit code is 1"));
}

// A save database that cannot be opened skips every save of its classes: the run fails too.
TEST_F(SmallDiskRunTest, ASaveDatabaseThatCannotBeOpenedFailsTheRun) {
    dataDir_ = DataDir() / "data";
    fs::create_directories(dataDir_);
    { std::ofstream(dataDir_ / "SaveDatabases") << "not a folder"; }
    EXPECT_EQ(RunOnTheDisk(""), 1);
    EXPECT_EQ(LinesWith("writes or opens of the save databases failed (the first: default_"), 1);
}

}  // namespace
}  // namespace Game
