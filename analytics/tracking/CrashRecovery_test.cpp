// At least once across kills: a child process caches numbered events and uploads them on real
// threads while the parent kills it at random moments and starts it again on the same folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/client/Events.h"
#include "analytics/tracking/StreamEventTracker.h"
#include "engine/io/AppendFile.h"
#include "engine/io/TemporaryFolder.h"
#include "tools/ingestion/IngestionServer.h"

namespace Kelmwick::Pondmetrics::Tracking {
namespace {

using Tools::Ingestion::IngestionServer;

constexpr int kKills = 30;

// One run of the client: from `first` on, caches numbered events (noting each once its line is
// written) while the loop uploads; a draining run sends nothing new and ends when the cache is empty.
[[noreturn]] void RunChild(const std::filesystem::path& folder, const std::string& serverUrl, int first, bool drain) {
    Caching::FileSystemEventCacher cacher(folder / "Events", "crash-test-phrase", 64u << 20);
    Caching::EventCacherManager manager(cacher);
    const Client::Region region{"127.0.0.1", "local-1", "pool-1", "events"};
    Client::Events events(region, {{"local-1", serverUrl}});
    StreamEventTracker tracker(manager, events, 20, [] { return true; });
    Engine::AppendFile noted;
    if (!noted.Open(folder / "noted.txt")) _exit(2);
    for (int n = first; !drain; ++n) {
        if (cacher.CacheEvent(Engine::Json{{"event_uuid", "crash-" + std::to_string(n)}, {"n", n}}))
            (void)noted.Append(std::to_string(n) + "\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 3000 && !cacher.CachedFiles().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    _exit(cacher.CachedFiles().empty() ? 0 : 3);
}

std::set<std::string> Noted(const std::filesystem::path& folder) {
    std::set<std::string> ids;
    std::ifstream file(folder / "noted.txt");
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) ids.insert("crash-" + line);
    return ids;
}

TEST(CrashRecoveryTest, EveryNotedEventReachesTheServerAcrossKills) {
    Tools::Ingestion::IngestionOptions options;
    options.failRecords = 0.2;
    options.failRequests = 0.1;
    options.seed = 11;
    IngestionServer server(options);
    server.Start();
    Engine::TemporaryFolder folder("crash-recovery");
    std::mt19937 random(5);
    int first = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunChild(folder.Path(), server.Url(), first, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 200)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        first += 100'000;  // each run numbers its events apart
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunChild(folder.Path(), server.Url(), first, true);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);  // the cache drained

    const auto noted = Noted(folder.Path());
    const auto received = server.Summary().eventIds;
    ASSERT_GT(noted.size(), 100u);
    size_t missing = 0;
    for (const auto& id : noted) missing += received.count(id) == 0 ? 1 : 0;
    EXPECT_EQ(missing, 0u) << "of " << noted.size() << " noted events";
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Tracking
