/*
 * Drives the service through frame steps and reads its call log, covering delayed initialisation,
 * the not-collected mark and a refused event.
 */
#include "engine/services/SocialSdkService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/ServiceCallTexts.h"

namespace Engine {

namespace {

class SocialSdkServiceTest : public Testing::EngineTest {
protected:
    SocialSdkService& service = SocialSdkService::Instance();
};

TEST_F(SocialSdkServiceTest, InitialisesAfterTheLatencyAndTheSteeredFailureCompletesUninitialised) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        // Each pass starts from default state; without the reset the second pass would still be
        // initialised from the first and could not show the failure.
        service.Reset();
        service.SetLatency(1.0);
        service.SetInitializationFails(fails);
        int completions = 0;
        service.Initialize([&] { ++completions; });
        StepFrame();
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(service.IsInitialized());
        // One frame was not enough for the 1.0 s latency; another 1.1 s passes it whatever the
        // first step added.
        StepSeconds(1.1f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(service.IsInitialized(), !fails);
    }
}

TEST_F(SocialSdkServiceTest, RecordsEveryCallWithTheAutoLoggingSwitchInForce) {
    service.SetAlreadyInitialized();
    EXPECT_TRUE(service.IsInitialized());
    service.LogAppEvent("level_completed_5");
    // The switch call itself carries no mark although it turns logging off; the two calls after it
    // do, and ActivateApp still raises its counter.
    service.SetAutoLogAppEventsEnabled(false);
    service.LogAppEvent("RatingResult", 4.0, {{"rating", int64_t{4}}, {"screen", std::string("home")}});
    service.ActivateApp();

    EXPECT_EQ(Testing::CallTextsAfter(service.CallLog()),
              (std::vector<std::string>{
                  "LogAppEvent(\"level_completed_5\")",
                  "SetAutoLogAppEventsEnabled(false)",
                  "LogAppEvent(\"RatingResult\", valueToSum=4, rating=4, screen=\"home\") [not collected]",
                  "ActivateApp() [not collected]",
              }));
    EXPECT_EQ(service.Activations(), 1);
}

TEST_F(SocialSdkServiceTest, ASteeredThrowingSendThrowsAndDeliversNothing) {
    service.SetSendThrows(true);
    EXPECT_THROW(service.LogAppEvent("BannerAdShown"), std::runtime_error);
    // The refused event leaves no trace, so the count goes from 0 to 1 only with the second,
    // accepted send.
    EXPECT_EQ(service.CallLog().Count(), 0u);
    service.SetSendThrows(false);
    service.LogAppEvent("BannerAdShown");
    EXPECT_EQ(service.CallLog().Count(), 1u);
}

}  // namespace

}  // namespace Engine
