// The crash-monitoring module over the simulated crash reporter: as the SDK installs it from the shipped
// settings, and on its own.

#include "sdk/modules/cloud/CloudCrashMonitoringPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/NetworkReachability.h"
#include "engine/services/CloudCoreService.h"
#include "engine/services/CrashReporterService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/savesystem/SaveManagerState.h"
#include "sdk/core/utilities/DeviceUtils.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using ::testing::ElementsAre;

// The reporter's calls as text, in the order it got them.
std::vector<std::string> ReporterCalls() {
    // A fresh copy of the whole log on each call, so a test can count from the beginning or look
    // at the end.
    std::vector<std::string> calls;
    for (const auto& call : Engine::CrashReporterService::Instance().CallLog().Calls())
        calls.push_back(call.ToText());
    return calls;
}

class CloudCrashMonitoringPlatformTest : public Core::Testing::SdkTest {
protected:
    // A manager on the cloud platform alone, outside the SDK.
    std::unique_ptr<Core::CrashMonitoring::CrashMonitoringManager> StandAloneManager() {
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        std::vector<std::unique_ptr<Core::CrashMonitoring::CrashMonitoringPlatformBase>> platforms;
        // Ownership moves to the manager, so the tests reach the platform by its index, 0.
        platforms.push_back(std::make_unique<CloudCrashMonitoringPlatform>(nullptr, Settings()));
        return std::make_unique<Core::CrashMonitoring::CrashMonitoringManager>(nullptr, Settings(),
                                                                               std::move(platforms));
    }
};

}  // namespace

// Boots the whole SDK and checks the exact order of the reporter's calls, so a new key or an
// earlier user id anywhere in the boot shows up here.
TEST_F(CloudCrashMonitoringPlatformTest, TheShippedSdkGivesTheReporterTheUserIdAndKeepsItsDefaultKeys) {
    Boot();
    // The platform is initialised a few frames after Boot, and its default keys depend on that.
    Step(3);
    auto* crash = Core::DaduzidozURE::CrashMonitoring();
    ASSERT_NE(crash, nullptr);
    ASSERT_EQ(crash->PlatformCount(), 1);
    EXPECT_TRUE(log.Contains("Creating crash monitoring platform with name " +
                             std::string(CloudCrashMonitoringPlatform::FullTypeName)));
    EXPECT_TRUE(crash->GetPlatformInitializeStatus(0));
    const std::string store = Core::Utilities::DeviceUtils::StoreName();
    EXPECT_THAT(ReporterCalls(),
                ElementsAre("SetUserId(\"" + Core::Utilities::UserUtils::UserId() + "\")",
                            "SetCustomKey(NetworkReachability=\"Wifi\")",  // the watch's first pass
                            "SetCustomKey(NetworkReachability=\"Wifi\")",  // the platform's start
                            "SetCustomKey(StoreName=\"" + store + "\")",
                            "SetCustomKey(Purchaser=\"False\")"));  // the purchase manager's

    // Changing the simulated network sends nothing by itself. The watch has to run again, which
    // takes the real time stepped below.
    Engine::Network::SetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    StepRealSeconds(1.1f);
    EXPECT_EQ(ReporterCalls().back(), "SetCustomKey(NetworkReachability=\"Carrier\")");
}

TEST_F(CloudCrashMonitoringPlatformTest, TheSaveStoresExceptionsReachTheReporterOnceTheSdkRuns) {
    const std::runtime_error diskError("disk error");
    // Before Boot there is no manager to pass the exception to, so it ends in the error log.
    // Message and exception are joined as "message - Exception: text".
    Core::SaveSystem::LogException("Could not save Tests.Before", &diskError);
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Could not save Tests.Before - Exception: disk error"));
    EXPECT_TRUE(ReporterCalls().empty());  // no crash manager yet: the line only

    Boot();
    Core::SaveSystem::LogException("Could not save Tests.After", &diskError);
    // Without an exception the message is recorded as it is, with no "Exception:" part.
    Core::SaveSystem::LogException("Cloud data is unreadable");
    const auto calls = ReporterCalls();
    // Guards the index below: with fewer than two calls, size() - 2 would wrap around to a huge
    // number. Booting adds calls of its own, so just the last two are compared.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2],
              "RecordException(\"Could not save Tests.After - Exception: disk error\")");
    EXPECT_EQ(calls.back(), "RecordException(\"Cloud data is unreadable\")");
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Could not save Tests.After - Exception: disk error"));
}

TEST_F(CloudCrashMonitoringPlatformTest, ReportsReachTheReporterAtOnceBeforeItIsInitialized) {
    auto manager = StandAloneManager();
    // Sent before Initialize has even been called, and still expected first in the reporter's log.
    manager->SetCustomKey("Purchaser", "True");
    manager->Initialize({}, false, {});
    manager->SetCustomLog("store opened");
    manager->LogCustomException(std::runtime_error("save failed"));
    manager->SetUserId("user-9");
    // No frame has passed since Initialize, yet the four calls are already at the reporter.
    EXPECT_FALSE(manager->GetPlatformInitializeStatus(0));  // the cloud core answers later
    EXPECT_THAT(ReporterCalls(), ElementsAre("SetCustomKey(Purchaser=\"True\")", "Log(\"store opened\")",
                                             "RecordException(\"save failed\")", "SetUserId(\"user-9\")"));

    Step(2);
    EXPECT_TRUE(manager->GetPlatformInitializeStatus(0));
    // Four earlier calls plus two make six, so the finished start repeats none of the earlier
    // ones.
    EXPECT_EQ(ReporterCalls().size(), 6u);  // then the two default keys
}

TEST_F(CloudCrashMonitoringPlatformTest, AFailedCloudCoreLeavesThePlatformUninitializedButStillReporting) {
    // Has to be set before Initialize, which makes the cloud core check its dependencies and fail.
    Engine::CloudCoreService::Instance().SetDependencyStatus(Engine::CloudDependencyStatus::Invalid);
    auto manager = StandAloneManager();
    manager->Initialize({}, false, {});
    Step(3);
    EXPECT_FALSE(manager->GetPlatformInitializeStatus(0));
    // The shared controller ends as not initialised, rather than staying in a started state.
    EXPECT_EQ(CloudServicesController::Status(), InitializeStatus::NotInitialized);
    EXPECT_TRUE(log.Contains("Cloud services are unavailable; the crash reporter is not initialized."));
    manager->SetCustomKey("LoadedBanner", "net");
    // One call in all: the default keys that follow a successful start are absent, while the key
    // set by hand gets through.
    EXPECT_THAT(ReporterCalls(), ElementsAre("SetCustomKey(LoadedBanner=\"net\")"));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
