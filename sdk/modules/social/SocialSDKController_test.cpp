/*
 * Drives the controller against the engine's SocialSdkService and checks the answers callers get,
 * the final status and the switches set on the service. Callbacks made by Caller append
 * "name:outcome" to one list, so a single comparison covers who was answered, with what and in
 * which order. A requested start completes in StepFrame, so expectations before that call see the
 * working state. Tests that loop reset the controller, the service and the list for each round,
 * because the first two are shared across rounds.
 */
#include "sdk/modules/social/SocialSDKController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/SocialSdkService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

namespace {

class SocialSDKControllerTest : public Engine::Testing::EngineTest {
protected:
    Engine::SocialSdkService& service = Engine::SocialSdkService::Instance();
    Core::SDKConfigs configs;
    std::vector<std::string> answers;

    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        configs.SocialAppId = "1234";
        configs.SocialClientToken = "token";
    }

    // The name is captured by value because the callback may run after Initialize has returned;
    // the captured fixture must outlive it.
    std::function<void(bool)> Caller(std::string name) {
        return [this, name](bool success) { answers.push_back(name + (success ? ":true" : ":false")); };
    }
};

TEST_F(SocialSDKControllerTest, AMissingKeyCancelsWithAWarningAndAnswersFalse) {
    for (const auto* missing : {"SocialAppId", "SocialClientToken"}) {
        SCOPED_TRACE(missing);
        SocialSDKController::Reset();
        service.Reset();
        answers.clear();
        // A copy loses the key, so configs stays complete for the second call.
        auto keys = configs;
        (std::string(missing) == "SocialAppId" ? keys.SocialAppId : keys.SocialClientToken).clear();

        SocialSDKController::Initialize(true, keys, Caller("first"));
        // Complete settings do not revive a cancelled start: the status is already NotInitialized,
        // so "later" never appears in the answers.
        SocialSDKController::Initialize(true, configs, Caller("later"));
        StepFrame();

        EXPECT_EQ(answers, std::vector<std::string>{"first:false"});
        EXPECT_EQ(SocialSDKController::Status(), InitializeStatus::NotInitialized);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, missing));
        EXPECT_EQ(service.InitializeRequests(), 0);
    }
}

TEST_F(SocialSDKControllerTest, StartsOnceAndAnswersEveryCallerWithTheOutcome) {
    // The succeeding round goes first, so no error line of the failing round can be in the log
    // when its absence is checked.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        SocialSDKController::Reset();
        service.Reset();
        answers.clear();
        service.SetInitializationFails(fails);

        SocialSDKController::Initialize(false, configs, Caller("first"));
        SocialSDKController::Initialize(false, configs, Caller("second"));
        EXPECT_EQ(SocialSDKController::Status(), InitializeStatus::InitializeWorking);
        StepFrame();

        const std::string outcome = fails ? ":false" : ":true";
        EXPECT_EQ(answers, (std::vector<std::string>{"first" + outcome, "second" + outcome}));
        // Two callers but one request: the second call found InitializeWorking and only queued its
        // callback.
        EXPECT_EQ(service.InitializeRequests(), 1);
        EXPECT_EQ(SocialSDKController::Status(),
                  fails ? InitializeStatus::None : InitializeStatus::Initialized);
        EXPECT_EQ(service.Activations(), fails ? 0 : 1);
        EXPECT_EQ(log.Contains(Engine::LogChannel::Error, "Failed to initialize the social network SDK"),
                  fails);
        // A failed start leaves the switches untouched, so the consent of false shows only after a
        // success.
        if (!fails) {
            EXPECT_FALSE(service.AutoLogAppEventsEnabled());
        }
    }
    // After a success the switches follow the consent given, and later callers hear at once.
    SocialSDKController::Reset();
    service.Reset();
    answers.clear();
    SocialSDKController::Initialize(true, configs, Caller("first"));
    StepFrame();
    EXPECT_TRUE(service.AutoLogAppEventsEnabled());
    EXPECT_TRUE(service.AdvertiserIdCollectionEnabled());
    // No frame is stepped after this call, so the answer must come from within Initialize itself.
    SocialSDKController::Initialize(true, configs, Caller("later"));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:true", "later:true"}));
}

TEST_F(SocialSDKControllerTest, AnSdkStartedElsewhereFinishesTheStartAndAnswersTrue) {
    service.SetAlreadyInitialized();
    SocialSDKController::Initialize(false, configs, Caller("first"));

    // Checked without StepFrame: with the SDK already running, the whole start finishes inside the
    // Initialize call.
    EXPECT_EQ(answers, std::vector<std::string>{"first:true"});
    EXPECT_EQ(SocialSDKController::Status(), InitializeStatus::Initialized);
    EXPECT_EQ(service.InitializeRequests(), 0);
    EXPECT_FALSE(service.AutoLogAppEventsEnabled());
    SocialSDKController::Initialize(false, configs, Caller("later"));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:true", "later:true"}));
}

TEST_F(SocialSDKControllerTest, ConsentChangesReachTheSdkOnlyOnceItIsStarted) {
    SocialSDKController::DataSharableChanged(false);
    EXPECT_TRUE(service.AutoLogAppEventsEnabled());  // the SDK's own default, untouched
    // The true given here replaces the false stored above, so the later change to false is a real
    // switch-over.
    SocialSDKController::Initialize(true, configs, Caller("first"));
    StepFrame();
    SocialSDKController::DataSharableChanged(false);
    EXPECT_FALSE(service.AutoLogAppEventsEnabled());
    EXPECT_FALSE(service.AdvertiserIdCollectionEnabled());
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
