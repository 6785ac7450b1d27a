// A process that saves in a loop is killed at random moments; the store must always reopen holding
// the last committed values of every class.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing {
namespace {

// Every member of a class is derived from one iteration number, so a torn record would show.
struct CrashFirst : Engine::StaticClass<CrashFirst> {
    static constexpr std::string_view FullName = "Tests.Crash.First";
    static void DescribeClass(Engine::StaticClassInfo& info) { info.Attach(SaveDefinitionClassAttribute{}); }
    ENGINE_FIELD(int, Iteration, 0);
    ENGINE_FIELD(std::string, Text, "");
    ENGINE_FIELD(std::vector<int>, Values, std::vector<int>{});
};

struct CrashSecond : Engine::StaticClass<CrashSecond> {
    static constexpr std::string_view FullName = "Tests.Crash.Second";
    static void DescribeClass(Engine::StaticClassInfo& info) { info.Attach(SaveDefinitionClassAttribute{}); }
    ENGINE_FIELD(int, Iteration, 0);
    ENGINE_FIELD(std::string, Text, "");
};

std::string TextOf(int iteration) { return std::string(static_cast<size_t>(iteration % 97) * 13, 'a' + iteration % 26); }

void Set(int iteration) {
    CrashFirst::Iteration = iteration;
    CrashFirst::Text = TextOf(iteration);
    CrashFirst::Values = std::vector<int>(static_cast<size_t>(iteration % 11), iteration);
    CrashSecond::Iteration = iteration;
    CrashSecond::Text = TextOf(iteration + 1);
}

// Reported by the child after each committed class write: class index and iteration.
struct Report {
    int32_t classIndex;
    int32_t iteration;
};

[[noreturn]] void RunChild(int reportFd, int startIteration) {
    SaveManager::LoadAllClasses();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = startIteration + 1; std::chrono::steady_clock::now() < deadline; ++i) {
        Set(i);
        SaveManager::SaveClass<CrashFirst>();
        Report first{0, i};
        if (write(reportFd, &first, sizeof first) != sizeof first) _exit(3);
        SaveManager::SaveClass<CrashSecond>();
        Report second{1, i};
        if (write(reportFd, &second, sizeof second) != sizeof second) _exit(3);
    }
    _exit(2);  // never reached in time: the parent kills the child long before
}

class SaveManagerCrashTest : public SaveStoreTest {};

TEST_F(SaveManagerCrashTest, AKilledWriterLeavesExactlyItsLastCommittedValues) {
    Engine::EnsureRegistered<CrashFirst, CrashSecond>();
    // The user id (hence the file) is created once, before any child runs.
    Utilities::UserUtils::ConstantUserId();
    SaveManager::SetSettings(TestSettings());
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pauseMicros(500, 40000);
    int committed[2] = {0, 0};

    constexpr int kKills = 32;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Restart();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const int startIteration = std::max(committed[0], committed[1]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(pipeFds[1], startIteration);
        }
        close(pipeFds[1]);
        int reported[2] = {committed[0], committed[1]};
        Report report{};
        // The pause starts at the child's first write, so the kill falls among the writes however
        // slowly a loaded machine got the child there.
        ASSERT_EQ(read(pipeFds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
        reported[report.classIndex] = report.iteration;
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);

        while (read(pipeFds[0], &report, sizeof report) == sizeof report) reported[report.classIndex] = report.iteration;
        close(pipeFds[0]);

        Restart();
        SaveManager::LoadAllClasses();
        // A write can commit and be killed before its report goes out: the value the child wrote
        // next is the only other one allowed, and every member must belong to the same iteration.
        // Before its first report of the round a class's next value is the round's first iteration,
        // which skips one for the second class when the last kill fell between the two writes.
        const auto allowed = [startIteration, &reported](int classIndex, int value) {
            return value == reported[classIndex] || value == std::max(reported[classIndex], startIteration) + 1;
        };
        const int first = CrashFirst::Iteration;
        const int second = CrashSecond::Iteration;
        EXPECT_TRUE(allowed(0, first)) << first << " vs " << reported[0] << " from " << startIteration;
        EXPECT_TRUE(allowed(1, second)) << second << " vs " << reported[1] << " from " << startIteration;
        EXPECT_EQ(CrashFirst::Text.Get(), first == 0 ? std::string() : TextOf(first));
        EXPECT_EQ(CrashFirst::Values.Get(), first == 0 ? std::vector<int>{} : std::vector<int>(first % 11, first));
        EXPECT_EQ(CrashSecond::Text.Get(), second == 0 ? std::string() : TextOf(second + 1));
        committed[0] = first;
        committed[1] = second;
    }
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
