/*
 * Drives the controller against the engine's cloud service by stepping frames, once with
 * dependencies available and once with them missing. The first test follows two early callers and
 * one late caller through a single check; the second shows that a failed check calls nobody back.
 */
#include "sdk/modules/cloud/CloudServicesController.h"

#include <gtest/gtest.h>

#include "engine/services/CloudCoreService.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {
class CloudServicesControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
    }
    std::shared_ptr<Core::Settings> settings = std::make_shared<Core::Settings>();
};
}  // namespace

TEST_F(CloudServicesControllerTest, TheCoreIsCheckedOnceAndEveryCallerHearsWhenItIsReady) {
    int finished = 0;
    CloudServicesController::Initialize(false, settings, [&] { ++finished; });
    CloudServicesController::Initialize(true, settings, [&] { ++finished; });
    // No frame has been stepped yet, so the check is still open and both callbacks are queued.
    EXPECT_EQ(CloudServicesController::Status(), InitializeStatus::InitializeWorking);
    StepFrames(2);
    EXPECT_EQ(finished, 2);
    // The second call joined the running check instead of starting its own.
    EXPECT_EQ(Engine::CloudCoreService::Instance().DependencyCheckCount(), 1);
    EXPECT_FALSE(Engine::CloudCoreService::Instance().AnalyticsCollectionEnabled());  // the first caller's consent
    EXPECT_EQ(CloudServicesController::InstallationsId(), "headless-installation-id");
    EXPECT_FALSE(log.Contains("headless-installation-token"));  // the token is never written out

    // No frame is stepped before the next expectation, so the callback has to run inside
    // Initialize itself.
    CloudServicesController::Initialize(true, settings, [&] { ++finished; });
    EXPECT_EQ(finished, 3);  // at once once initialised
}

TEST_F(CloudServicesControllerTest, AMissingDependencyLeavesCallersWaitingWithAnError) {
    // Set before Initialize so that the check already meets the missing dependency.
    Engine::CloudCoreService::Instance().SetDependencyStatus(Engine::CloudDependencyStatus::Missing);
    int finished = 0;
    CloudServicesController::Initialize(true, settings, [&] { ++finished; });
    // One frame more than the successful case needs, so a count of zero is not just an answer
    // still on its way.
    StepFrames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(CloudServicesController::IsInitialized());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Could not resolve all Cloud Services Core dependencies: Missing"));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
