/*
 * Checks the text of recorded analytics calls, including the collection mark, while the switch is
 * flipped once through the service and once through the core.
 */
#include "engine/services/CloudAnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/CloudCoreService.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class CloudAnalyticsServiceTest : public Testing::EngineTest {
protected:
    // Reads the log as plain text, so one comparison covers names, arguments, marks and order.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : CloudAnalyticsService::Instance().CallLog().Calls())
            calls.push_back(call.ToText());
        return calls;
    }
};

TEST_F(CloudAnalyticsServiceTest, RecordsEachCallWithItsTypedParametersAndWhetherCollectionWasOn) {
    auto& service = CloudAnalyticsService::Instance();
    service.LogEvent("FirstSession");
    // One parameter of each kind, plus a text without a value, which must print as null and not be
    // dropped.
    service.LogEvent("ad_impression", {CloudAnalyticsParameter::Text("ad_source", "net"),
                                       CloudAnalyticsParameter::Text("ad_unit_name", std::nullopt),
                                       CloudAnalyticsParameter::Integer("quantity", 1),
                                       CloudAnalyticsParameter::Double("value", 0.25)});
    // Marked as not collected itself, because the switch is already off when the call is recorded.
    service.SetAnalyticsCollectionEnabled(false);
    service.SetUserId("install-1");
    service.SetUserProperty("ABTestCohort", "b");
    // Bypasses the analytics service, so it adds no entry: the seven calls here give six lines.
    // The next event is collected again, which shows that the service follows the core's switch.
    CloudCoreService::Instance().SetAnalyticsCollectionEnabled(
        true);  // the family's switch, set by the core's owner
    service.LogEvent("level_completed_20");

    EXPECT_EQ(Calls(),
              (std::vector<std::string>{
                  "LogEvent(\"FirstSession\")",
                  "LogEvent(\"ad_impression\", ad_source=\"net\", ad_unit_name=null, quantity=1, value=0.25)",
                  "SetAnalyticsCollectionEnabled(false) [not collected]",
                  "SetUserId(\"install-1\") [not collected]",
                  "SetUserProperty(ABTestCohort=\"b\") [not collected]",
                  "LogEvent(\"level_completed_20\")",
              }));
}

}  // namespace

}  // namespace Engine
