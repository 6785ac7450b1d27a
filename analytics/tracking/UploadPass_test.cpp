/*
 * Runs upload passes over a real file cache in the test's data directory with a fake sender, and
 * checks the result, the puts, the log and the number of events left. Events go in through the
 * cacher, the pass reads them back through the manager built on it, and the sender answers from a
 * script. Most tests call Run themselves; the last one hands cache and sender to a
 * StreamEventTracker and polls, which is why ScriptedSender guards its state with a mutex.
 */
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
        // The tracker test reads and refills this state while puts may be arriving, so each put
        // holds the lock from start to end.
        const std::lock_guard lock(mutex);
        sent.push_back(events.size());
        // With the script used up, the answer is that all events were sent, so a test scripts only
        // the answers it cares about.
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

// Answers each put with the next HTTP body of a script, read as the client reads a real answer, and
// remembers the "n" of every event it was given.
class AnsweringPutSender final : public IBatchSender {
public:
    // The scripted body goes through the client's own InterpretPutAnswer, so these tests cover the
    // reading of an answer together with what the pass does about it. Each event must hold an
    // integer "n", as Cache writes it.
    PutOutcome SendBatchedEvents(const std::vector<Engine::Json>& events) override {
        std::vector<int> numbers;
        for (const auto& event : events) numbers.push_back(event["n"].get<int>());
        puts.push_back(numbers);
        Engine::HttpResponse response;
        response.statusCode = 200;
        response.result = Engine::HttpResult::Success;
        response.body = bodies.empty() ? "" : bodies.front();
        if (!bodies.empty()) bodies.pop_front();
        return Client::InterpretPutAnswer(response, events.size());
    }
    std::deque<std::string> bodies;
    std::vector<std::vector<int>> puts;
};

class UploadPassTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Info, true);
        cacher = std::make_unique<Caching::FileSystemEventCacher>(DataDir() / "PondmetricsCache" / "Events", "pass", 1u << 20);
        manager = std::make_unique<Caching::EventCacherManager>(*cacher);
    }
    // `next` runs on between calls, so no two events of a test share a number: two calls with 10
    // give 0 to 9, then 10 to 19.
    void Cache(int count) {
        for (int i = 0; i < count; ++i) cacher->CacheEvent(Engine::Json{{"event_uuid", "u"}, {"n", next++}});
    }
    // Counts by reading the batches back from the cacher, so it sees what a following pass would
    // be given.
    size_t CachedEvents() {
        size_t total = 0;
        for (const auto& batch : cacher->GetEvents()) total += batch.Events.size();
        return total;
    }

    // Declared before the manager that is built on it, so it is destroyed after the manager.
    std::unique_ptr<Caching::FileSystemEventCacher> cacher;
    std::unique_ptr<Caching::EventCacherManager> manager;
    ScriptedSender sender;
    int next = 0;
};

// Completed does not mean that the cache is empty: the unidentified failures end in Completed with
// all 10 events kept, while the 503 keeps the same 10 but ends in PutFailed. In the second row the
// records at 3 and 7 fail, so 2 stay and 10 - 2 = 8 are logged as sent.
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
        // Empties the cache by reporting each leftover batch as a success. Without this the 10
        // events kept by one case would be added to the 10 of the next and spoil its count.
        for (const auto& batch : cacher->GetEvents()) cacher->OnTrackResult(true, batch, std::nullopt);
        log.Clear();
        Cache(10);
        sender.answers = {c.outcome};
        // An empty `mayUpload` does not hold the pass back; these cases all reach the sender.
        EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), c.result);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(CachedEvents(), c.kept);
    }
}

// Each body comes with status 200 but contradicts itself or the ten records sent. The batch must
// then stay whole, and go out again in the same order on the next pass.
TEST_F(UploadPassTest, AnAnswerThatDoesNotAccountForEveryRecordKeepsTheBatchUntilAGoodOne) {
    const std::string stored = R"({"shard_id":"shard-0","sequence_number":"1"})";
    const std::string failed = R"({"shard_id":"","error_code":"ProvisionedThroughputExceededException"})";
    // Builds a JSON array of `count` entries with `oddEntry` at index `odd`: entries(3, 1, x)
    // gives stored, x, stored. An `odd` of -1 matches no index, so every entry is a stored one.
    const auto entries = [&](int count, int odd, const std::string& oddEntry) {
        std::string text;
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + (i == odd ? oddEntry : stored);
        return "[" + text + "]";
    };
    const std::string tenStored = entries(10, -1, "");
    // Ten entries that all failed, so that in the case using them the count of 11 is the one thing
    // out of place.
    std::string tenFailed = "[" + failed;
    for (int i = 1; i < 10; ++i) tenFailed += "," + failed;
    tenFailed += "]";
    // The large count is 2^64 - 1, which fits an unsigned 64-bit number but not a signed one.
    const std::pair<const char*, std::string> hostile[] = {
        {"negative count", R"({"failed_record_count":-3,"records":)" + tenStored + "}"},
        {"count above the records sent", R"({"failed_record_count":11,"records":)" + tenFailed + "}"},
        {"count beyond 64 bits",
         R"({"failed_record_count":18446744073709551615,"records":)" + tenStored + "}"},
        {"fewer entries than records", R"({"failed_record_count":0,"records":)" + entries(9, -1, "") + "}"},
        {"more entries than records", R"({"failed_record_count":0,"records":)" + entries(11, -1, "") + "}"},
        {"an error the count calls sent",
         R"({"failed_record_count":0,"records":)" + entries(10, 4, failed) + "}"},
        {"a shard beside an error code",
         R"({"failed_record_count":0,"records":)" +
             entries(10, 2, R"({"shard_id":"shard-0","error_code":"InternalFailure"})") + "}"},
        {"an entry that is no object", R"({"failed_record_count":0,"records":)" + entries(10, 5, "7") + "}"},
        {"an entry without its shard",
         R"({"failed_record_count":0,"records":)" + entries(10, 9, R"({"sequence_number":"9"})") + "}"},
        {"no count", R"({"records":)" + tenStored + "}"},
        {"no entries", R"({"failed_record_count":0})"},
    };
    AnsweringPutSender answering;
    for (const auto& [what, body] : hostile) {
        SCOPED_TRACE(what);
        log.Clear();
        answering.puts.clear();
        std::vector<int> cached;
        // Notes the numbers Cache is about to hand out; this has to come first because Cache moves
        // `next` on.
        for (int n = next; n < next + 10; ++n) cached.push_back(n);
        Cache(10);
        // The first pass gets the bad body, the second a good one for the same ten records.
        answering.bodies = {body, R"({"failed_record_count":0,"records":)" + tenStored + "}"};

        EXPECT_EQ(UploadPass(*manager, answering, {}).Run(), UploadPass::Result::Completed);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "the 10 records stay cached for a later pass"));
        EXPECT_EQ(log.Count(Engine::LogChannel::Warning), 1u);
        EXPECT_EQ(CachedEvents(), 10u);

        EXPECT_EQ(UploadPass(*manager, answering, {}).Run(), UploadPass::Result::Completed);
        EXPECT_EQ(CachedEvents(), 0u);
        // The third pass finds nothing cached and must not put; a put would add a third list to
        // `puts` and break the comparison below.
        EXPECT_EQ(UploadPass(*manager, answering, {}).Run(), UploadPass::Result::Completed);
        EXPECT_EQ(answering.puts, (std::vector<std::vector<int>>{cached, cached}));
    }
}

TEST_F(UploadPassTest, AWholeFailureEndsThePassAndLaterBatchesWait) {
    Cache(11 * 3);  // three files
    sender.answers = {{Kind::AllSent, {}, 11, 0, ""}, {Kind::RetryLater, {}, 0, 0, "refused"}};
    EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), UploadPass::Result::PutFailed);
    // The third file never reaches the sender: 33 events less the 11 sent leave 22.
    EXPECT_EQ(sender.sent, (std::vector<size_t>{11, 11}));
    EXPECT_EQ(CachedEvents(), 22u);
}

TEST_F(UploadPassTest, NothingIsPutWhileUploadsAreNotAllowed) {
    Cache(5);
    bool allowed = false;
    // The lambda refers to `allowed`, so changing the variable is enough to let the second pass
    // through.
    EXPECT_EQ(UploadPass(*manager, sender, [&] { return allowed; }).Run(), UploadPass::Result::NotAllowed);
    EXPECT_TRUE(sender.sent.empty());
    allowed = true;
    EXPECT_EQ(UploadPass(*manager, sender, [&] { return allowed; }).Run(), UploadPass::Result::Completed);
    EXPECT_EQ(sender.sent, std::vector<size_t>{5});
    EXPECT_EQ(CachedEvents(), 0u);
}

TEST_F(UploadPassTest, AnEmptyBatchIsDeletedWithoutAPut) {
    // The file is written past the cacher, with a line that yields no event, so its batch comes
    // out empty.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(cacher->RootDir() / "events_1.dat", "bm90IGEgbGluZQ==\n"));
    cacher = std::make_unique<Caching::FileSystemEventCacher>(cacher->RootDir(), "pass", 1u << 20);
    // The old manager was built on the cacher just replaced, so it has to be renewed before the
    // pass runs.
    manager = std::make_unique<Caching::EventCacherManager>(*cacher);
    EXPECT_EQ(UploadPass(*manager, sender, {}).Run(), UploadPass::Result::Completed);
    EXPECT_TRUE(log.Contains("Sending events failed"));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(Engine::FileSystem::Exists(cacher->RootDir() / "events_1.dat"));
}

// The puts go fail, fail, sent, fail. The three waits must lie just under 200, 400 and 200 ms: the
// second failure in a row doubles the ceiling, and the answered put brings it back down.
TEST_F(UploadPassTest, TheLoopBacksOffAfterWholeFailuresAndAnAnsweredPutResetsIt) {
    Cache(1);
    const PutOutcome failed{Kind::RetryLater, {}, 0, 0, "HTTP 503"};
    sender.answers = {failed, failed, {Kind::AllSent, {}, 1, 0, ""}};
    {
        StreamEventTracker tracker(*manager, sender, 100, {});
        const auto waitFor = [&](size_t puts) {
            // Polls for at most 400 * 5 ms, about two seconds of sleep. A failed ASSERT leaves
            // only this lambda, not the test.
            for (int i = 0; i < 400 && sender.Sent() < puts; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(sender.Sent(), puts);
        };
        waitFor(3);
        {
            const std::lock_guard lock(sender.mutex);
            // Scripted before the event is cached; otherwise the tracker could put it first and
            // get the default answer that all was sent.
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
    // Each wait must fall in the top tenth below its ceiling: 180 to 199 ms for 200, 360 to 399 ms
    // for 400.
    for (const auto& [wait, ceiling] : {std::pair{waits[0], 200}, std::pair{waits[1], 400}, std::pair{waits[2], 200}}) {
        EXPECT_GE(wait, ceiling * 9 / 10);
        EXPECT_LT(wait, ceiling);
    }
    EXPECT_EQ(CachedEvents(), 1u);  // the last event waits for the next pass
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Tracking
