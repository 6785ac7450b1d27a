#include "analytics/tracking/UploadPass.h"

#include <chrono>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/tracking/StreamEventTracker.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::Pondmetrics::Tracking {
namespace {

using Client::PutOutcome;
using Kind = PutOutcome::Kind;

// Answers puts from a script and remembers what it was given.
class ScriptedSender final : public IBatchSender {
public:
    PutOutcome SendBatchedEvents(const std::vector<Engine::Json>& events) override {
        const std::lock_guard lock(mutex);
        sent.push_back(events.size());
        PutOutcome outcome = answers.empty() ? PutOutcome{Kind::AllSent, {}, events.size(), 0, ""} : answers.front();
        if (!answers.empty()) answers.pop_front();
        return outcome;
    }
    size_t Sent() {
        const std::lock_guard lock(mutex);
        return sent.size();
    }
    std::mutex mutex;
    std::deque<PutOutcome> answers;
    std::vector<size_t> sent;
};

class UploadPassTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Info, true);
        cacher = std::make_unique<Caching::FileSystemEventCacher>(DataDir() / "PondmetricsCache" / "Events", "pass", 1u << 20);
        manager = std::make_unique<Caching::EventCacherManager>(*cacher);
    }
    void Cache(int count) {
        for (int i = 0; i < count; ++i) cacher->CacheEvent(Engine::Json{{"event_uuid", "u"}, {"n", next++}});
    }
    size_t CachedEvents() {
        size_t total = 0;
        for (const auto& batch : cacher->GetEvents()) total += batch.Events.size();
        return total;
    }

    std::unique_ptr<Caching::FileSystemEventCacher> cacher;
    std::unique_ptr<Caching::EventCacherManager> manager;
    ScriptedSender sender;
    int next = 0;
};

TEST_F(UploadPassTest, EachOutcomeLeavesTheBatchItCalledFor) {
    struct Case {
        const char* what;
        PutOutcome outcome;
        UploadPass::Result result;
        size_t kept;
        const char* line;
    };
    const Case cases[] = {
        {"all sent", {Kind::AllSent, {}, 10, 0, ""}, UploadPass::Result::Completed, 0, "All Records Successfully Sent : 10"},
        {"two failed", {Kind::SomeFailed, {3, 7}, 10, 2, ""}, UploadPass::Result::Completed, 2,
         "Failed Records: 2 \nSuccessful Records Sent : 8"},
        {"unidentified failures", {Kind::KeepAll, {}, 10, 3, "3 failed"}, UploadPass::Result::Completed, 10,
         "Failed Records Sent : 3 failed"},
        {"503", {Kind::RetryLater, {}, 0, 0, "HTTP 503"}, UploadPass::Result::PutFailed, 10, "Failed Records Sent : HTTP 503"},
        {"400", {Kind::Rejected, {}, 0, 0, "400"}, UploadPass::Result::Completed, 0, "The endpoint rejected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& batch : cacher->GetEvents()) cacher->OnTrackResult(true, batch, std::nullopt);
        log.Clear();
        Cache(10);
        sender.answers = {c.outcome};
        EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), c.result);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(CachedEvents(), c.kept);
    }
}

TEST_F(UploadPassTest, AWholeFailureEndsThePassAndLaterBatchesWait) {
    Cache(11 * 3);  // three files
    sender.answers = {{Kind::AllSent, {}, 11, 0, ""}, {Kind::RetryLater, {}, 0, 0, "refused"}};
    EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), UploadPass::Result::PutFailed);
    EXPECT_EQ(sender.sent, (std::vector<size_t>{11, 11}));
    EXPECT_EQ(CachedEvents(), 22u);
}

TEST_F(UploadPassTest, NothingIsPutWhileUploadsAreNotAllowed) {
    Cache(5);
    bool allowed = false;
    EXPECT_EQ(UploadPass(*manager, sender, [&] { return allowed; }).Run(), UploadPass::Result::NotAllowed);
    EXPECT_TRUE(sender.sent.empty());
    allowed = true;
    EXPECT_EQ(UploadPass(*manager, sender, [&] { return allowed; }).Run(), UploadPass::Result::Completed);
    EXPECT_EQ(sender.sent, std::vector<size_t>{5});
    EXPECT_EQ(CachedEvents(), 0u);
}

TEST_F(UploadPassTest, AnEmptyBatchIsDeletedWithoutAPut) {
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(cacher->RootDir() / "events_1.dat", "bm90IGEgbGluZQ==\n"));
    cacher = std::make_unique<Caching::FileSystemEventCacher>(cacher->RootDir(), "pass", 1u << 20);
    manager = std::make_unique<Caching::EventCacherManager>(*cacher);
    EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), UploadPass::Result::Completed);
    EXPECT_TRUE(log.Contains("Sending events failed"));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(Engine::FileSystem::Exists(cacher->RootDir() / "events_1.dat"));
}

TEST_F(UploadPassTest, TheLoopBacksOffAfterWholeFailuresAndAnAnsweredPutResetsIt) {
    Cache(1);
    const PutOutcome failed{Kind::RetryLater, {}, 0, 0, "HTTP 503"};
    sender.answers = {failed, failed, {Kind::AllSent, {}, 1, 0, ""}};
    {
        StreamEventTracker tracker(*manager, sender, 100, {});
        const auto waitFor = [&](size_t puts) {
            for (int i = 0; i < 400 && sender.Sent() < puts; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(sender.Sent(), puts);
        };
        waitFor(3);
        {
            const std::lock_guard lock(sender.mutex);
            sender.answers = {failed};
        }
        Cache(1);
        waitFor(4);
        tracker.StopTracking();
    }
    std::vector<int64_t> waits;
    const std::regex pattern("Upload paused for ([0-9]+) ms");
    for (const auto& entry : log.Entries()) {
        std::smatch match;
        if (std::regex_search(entry.message, match, pattern)) waits.push_back(std::stoll(match[1]));
    }
    ASSERT_EQ(waits.size(), 3u);
    for (const auto& [wait, ceiling] : {std::pair{waits[0], 200}, std::pair{waits[1], 400}, std::pair{waits[2], 200}}) {
        EXPECT_GE(wait, ceiling * 9 / 10);
        EXPECT_LT(wait, ceiling);
    }
    EXPECT_EQ(CachedEvents(), 1u);  // the last event waits for the next pass
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Tracking
