/*
 * Runs the client's start-up against HTTP servers on the loopback address, which the endpoint
 * rules allow over plain http. Frames are stepped by hand until a task completes. The retry waits
 * and the reasons for giving up are read back from the log, so these tests depend on the wording
 * of those lines.
 */
#include "analytics/client/Client.h"

#include <gtest/gtest.h>

#include <regex>

#include "analytics/logging/PondmetricsLogs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackHttpServer.h"
#include "tools/ingestion/IngestionServer.h"

namespace Kelmwick::Pondmetrics::Client {
namespace {

class ClientTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The waits are logged at Debug level, so with a higher threshold Waits() would find
        // nothing.
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Debug, true);
        SetFrameStep(0.05f);
    }

    template <class T>
    T Await(Engine::Task<T>& task, float maxSeconds = 40.0f) {
        // The limit counts stepped frame time. The eight waits of a failing fetch stay below 25.5
        // s in total, which fits within the default of 40 s.
        for (float t = 0; !task.IsCompleted() && t < maxSeconds; t += FrameStep()) StepFrame();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // The waits the fetch logged, in order.
    std::vector<int64_t> Waits() const {
        std::vector<int64_t> waits;
        const std::regex pattern("waiting ([0-9]+) ms");
        for (const auto& entry : log.Entries()) {
            std::smatch match;
            if (std::regex_search(entry.message, match, pattern)) waits.push_back(std::stoll(match[1]));
        }
        return waits;
    }

    // The give-up lines, without the log's prefix.
    std::vector<std::string> GiveUpLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            const size_t at = entry.message.find("Couldn't fetch AnalyticsConfig");
            if (at == std::string::npos) continue;
            // The tag follows the last " | " of the line. It is cut off only when that separator
            // comes after the text that was found; otherwise the rest of the line is kept.
            const size_t tag = entry.message.rfind(" | ");
            lines.push_back(entry.message.substr(at, tag == std::string::npos || tag < at ? std::string::npos : tag - at));
        }
        return lines;
    }

    void ExpectEightJitteredWaits() const {
        const auto waits = Waits();
        ASSERT_EQ(waits.size(), 8u);
        for (size_t n = 0; n < waits.size(); ++n) {
            // The ceilings go from 100 to 12800 ms, so the configured cap of 25600 plays no part
            // in eight attempts.
            const int64_t d = 100LL << n;
            EXPECT_GE(waits[n], d * 9 / 10) << n;
            EXPECT_LT(waits[n], d) << n;
        }
    }
};

// A 500 is an answer without a configuration, so it is retried until the attempts run out. Eight
// requests and eight waits together show that the last failure is followed by a wait too, and the
// single give-up line shows that the attempts do not each warn.
TEST_F(ClientTest, EightErrorAnswersGiveEightJitteredWaitsThenFailure) {
    Engine::Testing::LoopbackHttpServer server;
    int requests = 0;
    server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.status = 500;
    });
    server.Start();
    auto task = Client::Initialize({server.Url("/config"), {}});
    EXPECT_FALSE(Await(task));
    EXPECT_EQ(requests, 8);
    ExpectEightJitteredWaits();
    EXPECT_EQ(GiveUpLines(), std::vector<std::string>{"Couldn't fetch AnalyticsConfig: no configuration after 8 attempts"});
    EXPECT_FALSE(Client::Initialized());
}

TEST_F(ClientTest, ARefusedPortIsRetriedAlikeAndATimeOutEndsAtOnce) {
    {
        // Nothing is expected to listen on port 1, so every attempt ends in a connection error.
        // That is retried like an error status but also logs a warning.
        auto task = Client::FetchAnalyticsConfigAsync("http://127.0.0.1:1/config");
        EXPECT_FALSE(Await(task).config);
        ExpectEightJitteredWaits();
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "GetAnalyticsConfigAsync failed -> message : "));
    }
    // Cleared so that the waits and warnings of the refused port do not count in the checks below.
    log.Clear();
    Engine::Testing::LoopbackHttpServer slow;
    slow.Routes().Get("/config", [](const httplib::Request&, httplib::Response& response) {
        // The server takes 500 ms and the request allows 100 ms, so the first attempt times out.
        // The exception ends the fetch with no wait, and the reason is only returned, not logged.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        response.set_content("{}", "application/json");
    });
    slow.Start();
    auto task = Client::FetchAnalyticsConfigAsync(slow.Url("/config"), 0.1);
    const auto fetched = Await(task);
    EXPECT_FALSE(fetched.config);
    EXPECT_EQ(fetched.failure, "the fetch failed: Request timeout");
    EXPECT_TRUE(Waits().empty());
    EXPECT_EQ(log.Count(Engine::LogChannel::Warning), 0u) << "the caller writes the one give-up line";
}

// Both endpoints are turned down before a fetch starts, so there are no waits and exactly one
// warning. The empty URL has its own reason because it is tested ahead of the HTTPS rule.
TEST_F(ClientTest, UnsafeOrMissingEndpointsAreNeverAsked) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no configuration endpoint is set"},
        {"http://config.example.com/config", "the configuration endpoint is not HTTPS: http://config.example.com/config"}};
    for (const auto& [url, reason] : cases) {
        log.Clear();
        auto task = Client::Initialize({url, {}});
        EXPECT_FALSE(Await(task));
        EXPECT_EQ(GiveUpLines(), std::vector<std::string>{"Couldn't fetch AnalyticsConfig: " + reason});
        EXPECT_EQ(log.Count(Engine::LogChannel::Warning), 1u) << url;
        EXPECT_TRUE(Waits().empty());
    }
}

TEST_F(ClientTest, AConfigurationWithoutRegionsIsGivenUpWithItsReason) {
    Engine::Testing::LoopbackHttpServer server;
    server.Routes().Get("/config", [](const httplib::Request&, httplib::Response& response) {
        // This parses as a valid configuration, so the fetch succeeds and the start-up stops at
        // the region choice.
        response.set_content(R"({"config":{},"regions":[]})", "application/json");
    });
    server.Start();
    auto task = Client::Initialize({server.Url("/config"), {}});
    EXPECT_FALSE(Await(task));
    EXPECT_EQ(GiveUpLines(), std::vector<std::string>{"Couldn't fetch AnalyticsConfig: the configuration lists no region"});
}

TEST_F(ClientTest, TheRegionWhosePingAnswersFirstIsChosen) {
    Tools::Ingestion::IngestionOptions options;
    // Only the second region answers quickly, and the region names count from one, hence "local-2"
    // below.
    options.pingDelaysMs = {400, 10, 400};
    Tools::Ingestion::IngestionServer server(options);
    server.Start();
    std::map<std::string, std::string> endpoints;
    // Every region gets an endpoint, so whichever one is chosen, start-up succeeds and a wrong
    // choice shows in the region's name.
    for (size_t i = 0; i < 3; ++i) endpoints[Tools::Ingestion::IngestionServer::RegionName(i)] = server.Url();
    auto task = Client::Initialize({server.ConfigUrl(), endpoints});
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(Client::ChosenRegion()->region, "local-2");
    EXPECT_EQ(Client::Config()->bestRegion, "local-2");
    EXPECT_EQ(Client::Config()->requestIp, "127.0.0.1");
    EXPECT_TRUE(log.Contains("region : local-2\ncloudPing : 127.0.0.1:"));
    ASSERT_NE(Client::Ingestion(), nullptr);
}

TEST_F(ClientTest, ARegionWithoutAnEndpointRaisesTheUnknownRegionError) {
    Tools::Ingestion::IngestionServer server({});
    server.Start();
    auto task = Client::Initialize({server.ConfigUrl(), {{"elsewhere", server.Url()}}});
    // Await is not used here because it calls Result(), which would throw before completion could
    // be asserted separately. At 0.05 s a frame, 200 frames allow 10 s.
    for (int i = 0; i < 200 && !task.IsCompleted(); ++i) StepFrame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    // The exception comes from opening the ingestion client, which happens before anything is
    // written to the state.
    EXPECT_FALSE(Client::Initialized());
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Client
