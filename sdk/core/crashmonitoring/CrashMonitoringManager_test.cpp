/*
 * These tests drive a manager that runs on the dummy platform and judge it by the lines that
 * platform writes to the log. The fixture builds a fresh manager for each test but leaves it
 * uninitialised, so a test that needs the default keys or an initialised platform calls Initialize
 * itself. Checks count matching log entries instead of just looking for one, which also catches a
 * call that is forwarded twice.
 */
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/utilities/DeviceUtils.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {

namespace {

using Engine::NetworkReachability;

struct Host : Engine::Component {};

// No crash-reporting module installed: the manager runs on the dummy.
class CrashMonitoringManagerTest : public Engine::Testing::EngineTest {
protected:
    // The log level is set before the manager is built, because the dummy writes at debug level
    // and the constructor's own line is looked up later.
    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        manager = std::make_unique<CrashMonitoringManager>(host, std::make_shared<Core::Settings>());
    }
    // The manager goes first, so that its destructor still runs inside the engine environment that
    // the base class takes down.
    void TearDown() override {
        manager.reset();
        EngineTest::TearDown();
    }

    // Counts entries, not occurrences: the comparison adds 0 or 1, so an entry holding the
    // fragment twice still counts once.
    size_t LinesWith(std::string_view fragment) const {
        size_t count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.find(fragment) != std::string::npos;
        return count;
    }

    Host* host = nullptr;
    std::unique_ptr<CrashMonitoringManager> manager;
};

}  // namespace

TEST_F(CrashMonitoringManagerTest, WithoutAModuleEveryCallIsOneLineOfTheDummy) {
    EXPECT_TRUE(log.Contains(
        "Forcing CrashMonitoringManager to use Dummy platform, since there is no platform available."));
    manager->Initialize({}, false, {});
    EXPECT_TRUE(manager->GetPlatformInitializeStatus(0));
    EXPECT_EQ(LinesWith("Set custom key for DummyPlatform. key: NetworkReachability, value: Wifi"), 1u);
    EXPECT_EQ(LinesWith("Set custom key for DummyPlatform. key: StoreName, value: " +
                        Utilities::DeviceUtils::StoreName()),
              1u);

    struct Case {
        std::function<void()> call;
        std::string line;
    };
    const Case cases[] = {
        {[&] { manager->SetUserId("user-7"); }, "Set user id for DummyPlatform. UserId: user-7"},
        {[&] { manager->SetCustomKey("LoadedBanner", "net"); },
         "Set custom key for DummyPlatform. key: LoadedBanner, value: net"},
        {[&] { manager->SetCustomLog("opened store"); },
         "Set custom log for DummyPlatform crashes. message: opened store"},
        {[&] { manager->LogCustomException(std::runtime_error("disk gone")); },
         "Log custom exception for DummyPlatform. exception message: disk gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const size_t before = log.Entries().size();
        c.call();
        // Two checks work together: the total grows by exactly one entry, and the expected text
        // occurs once in the whole log, including what Initialize wrote.
        EXPECT_EQ(log.Entries().size(), before + 1);
        EXPECT_EQ(LinesWith(c.line), 1u);
    }
}

TEST_F(CrashMonitoringManagerTest, EachReachabilityChangeWritesItsStatusTextAndAnyOtherValueUnknown) {
    manager->Initialize({}, false, {});
    const std::pair<NetworkReachability, std::string> cases[] = {
        {NetworkReachability::NotReachable, "NoInternet"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "Carrier"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "Wifi"},
        {static_cast<NetworkReachability>(3), "Unknown"},
        {static_cast<NetworkReachability>(-1), "Unknown"},
    };
    for (const auto& [reachability, text] : cases) {
        SCOPED_TRACE(text);
        // Without clearing, the Wifi round would also count the line from Initialize, and the
        // second Unknown round the line of the first.
        log.Clear();
        manager->OnNetworkReachabilityChanged(NetworkReachability::ReachableViaLocalAreaNetwork,
                                              reachability);
        EXPECT_EQ(LinesWith("key: NetworkReachability, value: " + text), 1u);
    }
}

TEST_F(CrashMonitoringManagerTest, PlatformIdsAndStatusesExistOnlyInsideTheArray) {
    // An assertion that stops the test, since the checks below rely on index 0 being valid and on
    // the count being the first index outside.
    ASSERT_EQ(manager->PlatformCount(), 1);
    // Index 0 exists, so false here means the platform is not initialised yet; the loop below gets
    // false for indexes -1 and 1 because no platform is there.
    EXPECT_FALSE(manager->GetPlatformInitializeStatus(0));
    EXPECT_EQ(manager->GetPlatformID(0), "CloudCrashes");
    for (int index : {-1, manager->PlatformCount()}) {
        EXPECT_EQ(manager->GetPlatformID(index), std::nullopt);
        EXPECT_FALSE(manager->GetPlatformInitializeStatus(index));
    }
}

}  // namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring
