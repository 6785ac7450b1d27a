/*
 * Checks the text form of a call, and how a log's bounded history, its running count and the
 * process-wide observer behave together when more calls arrive than are kept.
 */
#include "engine/services/ServiceCallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class ServiceCallLogTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        // The observer outlives a single test and may capture that test's locals by reference, so
        // it is removed here even when an ASSERT ends the test early.
        ServiceCallLog::SetObserver({});
        Testing::EngineTest::TearDown();
    }
};

TEST_F(ServiceCallLogTest, WritesEachKindOfValueAndTheHeldBackMark) {
    const ServiceCall call("LogEvent",
                           {{"", std::string("ad_impression")},
                            {"value", 0.5},
                            {"quantity", int64_t{1}},
                            {"first", true},
                            {"none", std::monostate{}}},
                           false);
    EXPECT_EQ(call.ToText(),
              "LogEvent(\"ad_impression\", value=0.5, quantity=1, first=true, none=null) [not collected]");
    EXPECT_EQ(ServiceCall("Start").ToText(), "Start()");
}

TEST_F(ServiceCallLogTest, KeepsTheLastCallsAndCountsAllAndTellsTheObserverAtOnce) {
    std::vector<std::string> observed;
    ServiceCallLog::SetObserver([&](std::string_view service, const ServiceCall& call) {
        observed.push_back(std::string(service) + ":" + call.name);
    });
    ServiceCallLog log("Crash");
    // 258 calls go in and 256 are kept, so Call0 and Call1 fall out and Call2 becomes the oldest,
    // while the counter and the observer see all 258.
    for (size_t i = 0; i < ServiceCallLog::kRecordedCalls + 2; ++i)
        log.Record(ServiceCall("Call" + std::to_string(i)));

    EXPECT_EQ(log.Count(), ServiceCallLog::kRecordedCalls + 2);
    ASSERT_EQ(log.Calls().size(), ServiceCallLog::kRecordedCalls);
    EXPECT_EQ(log.Calls().front().name, "Call2");
    ASSERT_EQ(observed.size(), ServiceCallLog::kRecordedCalls + 2);
    EXPECT_EQ(observed.front(), "Crash:Call0");

    ServiceCallLog::SetObserver({});
    log.Record(ServiceCall("Late"));
    EXPECT_EQ(observed.size(), ServiceCallLog::kRecordedCalls + 2);
}

}  // namespace

}  // namespace Engine
