/*
 * Drives a real Events client over loopback HTTP, against either an in-process ingestion server or
 * a bare server with scripted answers. Each test points the client's region at the local server
 * through the endpoint map, sends batches made by Batch and reads the outcome, and in some cases
 * the server's own counts. A recorder stands in for real sleeping, so retry waits can be checked
 * without being waited out.
 */
#include "analytics/client/Events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "analytics/logging/PondmetricsLogs.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "engine/testing/EngineTest.h"
#include "tools/ingestion/IngestionServer.h"

namespace Kelmwick::Pondmetrics::Client {
namespace {

using Kind = PutOutcome::Kind;
using Tools::Ingestion::IngestionServer;

std::vector<Engine::Json> Batch(int count) {
    std::vector<Engine::Json> events;
    for (int i = 0; i < count; ++i) events.push_back({{"event_uuid", "uuid-" + std::to_string(i)}, {"n", i}});
    return events;
}

class EventsTest : public Engine::Testing::EngineTest {
protected:
    // The region name must equal the key of the endpoint map each test passes, or the constructor
    // throws. The third value holds a space and a slash, which a URL path segment can carry only
    // when percent-encoded.
    Region Local() const { return {"127.0.0.1", IngestionServer::RegionName(0), "pool 1/x", "events"}; }
    std::vector<int64_t> sleeps;
    // The function returned notes the wait and returns at once. It captures the fixture, so it
    // must not be called after the test ends.
    Events::Sleep Recorder() {
        return [this](int64_t ms) { sleeps.push_back(ms); };
    }
};

TEST_F(EventsTest, APutReachesTheStreamAndAnExpiredTokenIsRenewedOnce) {
    IngestionServer server({});
    server.Start();
    Events events(Local(), {{Local().region, server.Url()}}, Recorder());
    EXPECT_EQ(events.SendBatchedEvents(Batch(11)).kind, Kind::AllSent);
    // The client still holds its first token, so the next put is answered with 401, and the same
    // call renews the token and puts again.
    server.ExpireTokens();
    const auto again = events.SendBatchedEvents(Batch(3));
    EXPECT_EQ(again.kind, Kind::AllSent);
    const auto summary = server.Summary();
    // 11 + 3: the put refused with 401 adds no records.
    EXPECT_EQ(summary.recordsAccepted, 14);
    EXPECT_EQ(summary.unauthorized, 1);
    // Only the first batch reaches uuid-10, since the second one reuses uuid-0 to uuid-2.
    EXPECT_EQ(summary.eventIds.count("uuid-10"), 1u);
    // A token renewal is not a backed-off retry, so no wait is asked for.
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(EventsTest, TheServerStopsSoonWhileTheClientHoldsItsConnection) {
    IngestionServer server({});
    server.Start();
    Events events(Local(), {{Local().region, server.Url()}}, Recorder());
    ASSERT_EQ(events.SendBatchedEvents(Batch(1)).kind, Kind::AllSent);
    // Stop runs on its own thread so that its duration can be bounded. The future is destroyed
    // before the client and the server, and its destructor waits for Stop, so the captured server
    // stays valid.
    auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
    // The kept-alive connection used to hold the stop for the transport's five-second idle limit.
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(3500)), std::future_status::ready);
}

TEST_F(EventsTest, AThrottledPutIsRetriedThreeTimesAfterCappedWaits) {
    Tools::Ingestion::IngestionOptions options;
    options.failRequests = 1.0;
    IngestionServer server(options);
    server.Start();
    Events events(Local(), {{Local().region, server.Url()}}, Recorder());
    EXPECT_EQ(events.SendBatchedEvents(Batch(2)).kind, Kind::RetryLater);
    // One first put and kMaxRetries = 3 more.
    EXPECT_EQ(server.Summary().puts, 4);
    ASSERT_EQ(sleeps.size(), 3u);
    for (size_t i = 0; i < sleeps.size(); ++i) {
        // The ceilings are 200, 400 and 800 ms, so the waits must lie in [180, 200), [360, 400)
        // and [720, 800).
        const int64_t d = std::min<int64_t>(Events::kRetryBaseMs << i, Events::kRetryCapMs);
        EXPECT_GE(sleeps[i], d * 9 / 10);
        EXPECT_LT(sleeps[i], d);
    }
}

TEST_F(EventsTest, AFailedIdentityRequestGivesItsReasonAndPutsNothing) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        const char* reason;
    };
    // Each reason is matched as a part of the detail. The one ending in an open parenthesis also
    // requires that the parser's message follows.
    const Case cases[] = {
        {"server error", 500, "", "no credentials from the identity pool: HTTP 500"},
        {"not JSON", 200, "<html>", "the identity pool's answer holds no token ("},
        {"no token", 200, R"({"token":7})", "the identity pool's answer holds no token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int puts = 0;
        Engine::Testing::LoopbackHttpServer pool;
        pool.Routes().Post(R"(/identity/.*)", [&](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "application/json");
        });
        pool.Routes().Post(R"(/streams/.*)", [&](const httplib::Request&, httplib::Response&) { ++puts; });
        pool.Start();
        Events events(Local(), {{Local().region, pool.Url("")}}, Recorder());
        const auto outcome = events.SendBatchedEvents(Batch(3));
        EXPECT_EQ(outcome.kind, Kind::RetryLater);
        EXPECT_NE(outcome.detail.find(c.reason), std::string::npos) << outcome.detail;
        EXPECT_EQ(puts, 0);
    }
    // Starting and stopping a server gives a local url where nothing listens any more, so the
    // identity request fails on the transport.
    Engine::Testing::LoopbackHttpServer closed;
    closed.Start();
    const std::string url = closed.Url("");
    closed.Stop();
    const auto refused = Events(Local(), {{Local().region, url}}, Recorder()).SendBatchedEvents(Batch(1));
    EXPECT_EQ(refused.kind, Kind::RetryLater);
    EXPECT_TRUE(refused.detail.starts_with("no credentials from the identity pool: ")) << refused.detail;
    // The transport's own error must follow the prefix.
    EXPECT_GT(refused.detail.size(), std::string_view("no credentials from the identity pool: ").size());
}

TEST_F(EventsTest, AnUnknownOrPlainRemoteEndpointIsRefused) {
    EXPECT_THROW(Events(Local(), {}, Recorder()), std::invalid_argument);
    EXPECT_THROW(Events(Local(), {{Local().region, "http://ingest.example.com"}}, Recorder()), std::invalid_argument);
    EXPECT_NO_THROW(Events(Local(), {{Local().region, "https://ingest.example.com"}}, Recorder()));
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Client
