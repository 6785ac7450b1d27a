#include "analytics/client/Events.h"

#include <gtest/gtest.h>

#include "analytics/logging/PondmetricsLogs.h"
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
    Region Local() const { return {"127.0.0.1", IngestionServer::RegionName(0), "pool 1/x", "events"}; }
    std::vector<int64_t> sleeps;
    Events::Sleep Recorder() {
        return [this](int64_t ms) { sleeps.push_back(ms); };
    }
};

TEST_F(EventsTest, APutReachesTheStreamAndAnExpiredTokenIsRenewedOnce) {
    IngestionServer server({});
    server.Start();
    Events events(Local(), {{Local().region, server.Url()}}, Recorder());
    EXPECT_EQ(events.SendBatchedEvents(Batch(11)).kind, Kind::AllSent);
    server.ExpireTokens();
    const auto again = events.SendBatchedEvents(Batch(3));
    EXPECT_EQ(again.kind, Kind::AllSent);
    const auto summary = server.Summary();
    EXPECT_EQ(summary.recordsAccepted, 14);
    EXPECT_EQ(summary.unauthorized, 1);
    EXPECT_EQ(summary.eventIds.count("uuid-10"), 1u);
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(EventsTest, AThrottledPutIsRetriedThreeTimesAfterCappedWaits) {
    Tools::Ingestion::IngestionOptions options;
    options.failRequests = 1.0;
    IngestionServer server(options);
    server.Start();
    Events events(Local(), {{Local().region, server.Url()}}, Recorder());
    EXPECT_EQ(events.SendBatchedEvents(Batch(2)).kind, Kind::RetryLater);
    EXPECT_EQ(server.Summary().puts, 4);
    ASSERT_EQ(sleeps.size(), 3u);
    for (size_t i = 0; i < sleeps.size(); ++i) {
        const int64_t d = std::min<int64_t>(Events::kRetryBaseMs << i, Events::kRetryCapMs);
        EXPECT_GE(sleeps[i], d * 9 / 10);
        EXPECT_LT(sleeps[i], d);
    }
}

TEST_F(EventsTest, AnUnknownOrPlainRemoteEndpointIsRefused) {
    EXPECT_THROW(Events(Local(), {}, Recorder()), std::invalid_argument);
    EXPECT_THROW(Events(Local(), {{Local().region, "http://ingest.example.com"}}, Recorder()), std::invalid_argument);
    EXPECT_NO_THROW(Events(Local(), {{Local().region, "https://ingest.example.com"}}, Recorder()));
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Client
