/*
 * Checks that the cloud core is brought up once for many callers, with a working and with a
 * failing dependency check. Both tests ask several times before any frame runs, let the check
 * answer, and then ask once more to see the immediate answer. The count of dependency checks shows
 * that the later call did not start another.
 */
#include "sdk/modules/cloud/CloudServicesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/CloudCoreService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {
class CloudServicesControllerTest : public Engine::Testing::EngineTest {
protected:
    // The base set-up runs first; the log level is changed after it so that the change holds for
    // the test.
    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
    }
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
};
}  // namespace

TEST_F(CloudServicesControllerTest, TheCoreIsCheckedOnceAndEveryCallerHearsInTheOrderItAsked) {
    std::vector<std::string> answers;
    auto caller = [&](std::string name) {
        // The name is copied into the callback, as the parameter ends with this call; the list is
        // shared by reference to keep one common order.
        return [&answers, name](bool success) { answers.push_back(name + (success ? ":ok" : ":failed")); };
    };
    // Only this first caller withholds consent, so the analytics setting checked below shows whose
    // consent was used.
    CloudServicesController::Initialize(false, settings, caller("remote config"));
    CloudServicesController::Initialize(true, settings, caller("crash reporter"));
    CloudServicesController::Initialize(true, settings, caller("analytics"));
    EXPECT_EQ(CloudServicesController::Status(), InitializeStatus::InitializeWorking);
    // Nobody is answered before a frame has run: the first caller waits for the check and the
    // others queue behind it.
    EXPECT_TRUE(answers.empty());
    StepFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"remote config:ok", "crash reporter:ok", "analytics:ok"}));
    EXPECT_EQ(Engine::CloudCoreService::Instance().DependencyCheckCount(), 1);
    EXPECT_FALSE(
        Engine::CloudCoreService::Instance().AnalyticsCollectionEnabled());  // the first caller's consent
    EXPECT_EQ(CloudServicesController::InstallationsId(), "headless-installation-id");
    EXPECT_FALSE(log.Contains("headless-installation-token"));  // the token is never written out

    // No frame is stepped after this call, so its answer can only have come from inside it.
    // Together with the three before it that makes four.
    CloudServicesController::Initialize(true, settings, caller("push"));
    EXPECT_EQ(answers.back(), "push:ok");  // at once once initialised
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(CloudServicesControllerTest, AFailedDependencyCheckAnswersTheWaitingAndEveryLaterCallerWithFailure) {
    Engine::CloudCoreService::Instance().SetDependencyStatus(Engine::CloudDependencyStatus::Missing);
    std::vector<bool> answers;
    CloudServicesController::Initialize(true, settings, [&](bool success) { answers.push_back(success); });
    CloudServicesController::Initialize(true, settings, [&](bool success) { answers.push_back(success); });
    StepFrames(3);
    // Both callers that were waiting hear the failure, not only the one that started the check.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(CloudServicesController::Status(), InitializeStatus::NotInitialized);
    // The id is asked for only after a successful check.
    EXPECT_FALSE(CloudServicesController::InstallationsId().has_value());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Could not resolve all Cloud Services Core dependencies: Missing"));

    CloudServicesController::Initialize(true, settings, [&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));  // at once, without a second check
    EXPECT_EQ(Engine::CloudCoreService::Instance().DependencyCheckCount(), 1);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
