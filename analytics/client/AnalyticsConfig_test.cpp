/*
 * Checks how a configuration answer is parsed, which host texts may serve as a ping, and the range
 * of the backoff waits. The parsing tests also look at the log, because a replaced tuning value or
 * a skipped region shows up there and not in the return value.
 */
#include "analytics/client/AnalyticsConfig.h"

#include <gtest/gtest.h>

#include "analytics/client/JitteredBackoff.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::Pondmetrics::Client {
namespace {

class AnalyticsConfigTest : public Engine::Testing::EngineTest {
protected:
    // Warning level lets through both kinds of line the tests look for: the skipped region's
    // warning and the tuning errors.
    void SetUp() override {
        EngineTest::SetUp();
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Warning, true);
    }
};

TEST_F(AnalyticsConfigTest, MembersAreMatchedIgnoringCaseAndBadPingsSkipTheirRegion) {
    const auto config = AnalyticsConfig::Parse(
        R"({"Status":"ok","DEFAULTREGION":"r-b","requestIp":"203.0.113.7","regions":[)"
        R"({"cloudPing":"127.0.0.1:8001","region":"r-a","poolId":"p","streamName":"s"},)"
        R"({"cloudPing":"evil.example/redirect?x","region":"r-x","poolId":"p","streamName":"s"},)"
        R"({"CloudPing":"ping.r-b.example","Region":"r-b","PoolId":"pb","StreamName":"sb"}],)"
        R"("config":{"batchSize":25,"batchTimeoutMs":500,"sessionIdleTimeout":30}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, "ok");
    EXPECT_EQ(config->requestIp, "203.0.113.7");
    // Three regions go in and two remain: the slash and the question mark in r-x's ping are not
    // host characters.
    ASSERT_EQ(config->regions.size(), 2u);
    // Finding "pb" takes both a DEFAULTREGION matched despite its case and a region entry whose
    // members are capitalised.
    EXPECT_EQ(config->GetDefaultRegion().poolId, "pb");
    EXPECT_EQ(config->GetRegion("r-x").region, "");
    EXPECT_EQ(config->config.batchSize, 25);
    EXPECT_EQ(config->config.batchTimeoutMs, 500);
    EXPECT_EQ(config->config.sessionIdleTimeout, 30);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Region 'r-x' skipped"));
}

TEST_F(AnalyticsConfigTest, TuningThatWouldFloodOrStallTakesTheDefaultsWithAnErrorLine) {
    struct Case {
        const char* config;
        int batchSize, batchTimeoutMs, sessionIdleTimeout;
        bool error;
    };
    // The first two cases differ only in the log: a missing config object is an error, while an
    // empty one takes the same defaults silently. The others sit on the limits, with 500 and 100
    // accepted and 0, 501 and 99 replaced.
    for (const Case& c : {Case{R"({})", 10, 2000, 60, true},
                          Case{R"({"config":{}})", 10, 2000, 60, false},
                          Case{R"({"config":{"batchSize":0}})", 10, 2000, 60, true},
                          Case{R"({"config":{"batchSize":501}})", 10, 2000, 60, true},
                          Case{R"({"config":{"batchSize":500,"batchTimeoutMs":100}})", 500, 100, 60, false},
                          Case{R"({"config":{"batchTimeoutMs":99}})", 10, 2000, 60, true},
                          Case{R"({"config":{"sessionIdleTimeout":0}})", 10, 2000, 60, true},
                          Case{R"({"config":{"batchSize":"12"}})", 10, 2000, 60, true}}) {
        SCOPED_TRACE(c.config);
        log.Clear();
        const auto config = AnalyticsConfig::Parse(c.config);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->config.batchSize, c.batchSize);
        EXPECT_EQ(config->config.batchTimeoutMs, c.batchTimeoutMs);
        EXPECT_EQ(config->config.sessionIdleTimeout, c.sessionIdleTimeout);
        // One error line at most, since each failing case has a single thing wrong.
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), c.error ? 1u : 0u);
    }
    // Valid JSON that is not an object, then JSON cut off in the middle: neither yields a
    // configuration.
    EXPECT_FALSE(AnalyticsConfig::Parse("[1]"));
    EXPECT_FALSE(AnalyticsConfig::Parse("{\"status\":"));
}

TEST(HostWithOptionalPortTest, OnlyAHostAndAPortPass) {
    for (const char* good : {"ping.example.com", "127.0.0.1:8001", "[::1]:9000", "[::1]", "a-b.c"})
        EXPECT_TRUE(IsHostWithOptionalPort(good)) << good;
    for (const char* bad : {"", "http://x", "x/y", "x?y", "user@x", "x:", "x:0", "x:70000", "x:80:81", "[::1", ".x",
                            "[127.0.0.1]", "x y"})
        EXPECT_FALSE(IsHostWithOptionalPort(bad)) << bad;
}

TEST(JitteredBackoffTest, WaitsDoubleUpToTheCapWithinTheJitterBand) {
    JitteredBackoff fetch(100, 25'600, 7);
    // The ceiling doubles from 100 and meets the cap at n = 8 (100 << 8 = 25600), so n = 9 shows
    // that it stays there. Every wait lies from nine tenths of the ceiling up to, but not
    // including, the ceiling.
    for (int n = 0; n < 10; ++n) {
        const int64_t d = std::min<int64_t>(100LL << n, 25'600);
        EXPECT_EQ(fetch.CeilingMs(n), d);
        for (int i = 0; i < 20; ++i) {
            const int64_t wait = fetch.NextMs(n);
            EXPECT_GE(wait, d * 9 / 10);
            EXPECT_LT(wait, d);
        }
    }
    JitteredBackoff upload(2000, 300'000, 1);
    EXPECT_EQ(upload.CeilingMs(60), 300'000);  // no overflow however many failures
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Client
