/*
 * Checks who may hold the folder lock: a second object in the same process, then a separate
 * process, and lastly a folder where the lock file cannot be created. The two-process test forks a
 * child that takes the lock, reports through a pipe and sleeps until it is killed.
 */
#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "engine/io/TemporaryFolder.h"

namespace Engine {
namespace {

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TemporaryFolder folder("data-lock");
    std::optional<DataFolderLock> first;
    {
        auto acquired = DataFolderLock::Acquire(folder.Path());
        ASSERT_TRUE(acquired) << acquired.Error();
        first.emplace(std::move(acquired.Value()));  // the moved-from holder lets nothing go
    }
    const auto second = DataFolderLock::Acquire(folder.Path());
    ASSERT_FALSE(second);
    EXPECT_EQ(second.Error(), "another game process is using " + folder.Path().string());

    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(folder.Path()));
}

// A forked process, killed when the test ends however it ends.
struct ChildProcess {
    pid_t pid = -1;
    void Kill() {
        // kill treats 0 as the caller's process group and -1 as every process it may signal, so
        // neither may get through.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        // Waiting until the child is gone means its descriptor is closed, and the lock free, when
        // Kill returns.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~ChildProcess() { Kill(); }
};

TEST(DataFolderLockTest, AnotherProcessHoldsItUntilItIsKilled) {
    TemporaryFolder folder("data-lock");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    ChildProcess child{fork()};
    ASSERT_GE(child.pid, 0);
    // The child leaves through _exit, so the folder object copied by fork is not destroyed here as
    // well.
    if (child.pid == 0) {
        close(ready[0]);
        auto lock = DataFolderLock::Acquire(folder.Path());
        const char held = lock ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(3);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, read returns 0 if the child dies without reporting,
    // instead of blocking.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');

    const auto whileHeld = DataFolderLock::Acquire(folder.Path());
    EXPECT_FALSE(whileHeld);
    EXPECT_EQ(whileHeld.Error(), "another game process is using " + folder.Path().string());

    child.Kill();
    EXPECT_TRUE(DataFolderLock::Acquire(folder.Path()));
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileGivesTheReason) {
    TemporaryFolder folder("data-lock");
    const auto missing = DataFolderLock::Acquire(folder.Path() / "missing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("cannot open"), std::string::npos) << missing.Error();
    EXPECT_NE(missing.Error().find("No such file or directory"), std::string::npos) << missing.Error();
}

}  // namespace
}  // namespace Engine
