/*
 * Checks how the store name is found, kept and used, on a simulated device whose package names and
 * API level each test sets. The fixture's Restart() separates one run from the next, so a test can
 * tell the in-memory cache from the saved record. The later tests follow the name into its users:
 * IsAppLive() and, through it, the log level. The last one covers the facts cached for a run and
 * the disk space check, which is not cached.
 */
#include "sdk/core/utilities/DeviceUtils.h"

#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/core/savesystem/SaveStoreTestFixture.h"
#include "sdk/core/utilities/DeviceUtilsSave.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

using SaveSystem::SaveManager;

class DeviceUtilsTest : public SaveSystem::Testing::SaveStoreTest {};

TEST_F(DeviceUtilsTest, TheInstallerPackageGivesTheStoreName) {
    struct Case {
        int apiLevel;
        std::optional<std::string> installing;
        std::optional<std::string> installer;
        const char* store;
    };
    // The API 29 row with both packages set gives HuaweiAppGallery, because below 30 only the
    // installer query counts. The API 33 row holding only that older value gives Unknown for the
    // opposite reason.
    const Case cases[] = {
        {33, "com.android.vending", std::nullopt, "GooglePlay"},
        {30, "com.amazon.venezia", std::nullopt, "AmazonAppStore"},
        {29, std::nullopt, "com.sec.android.app.samsungapps", "SamsungGalaxyAppsStore"},
        {29, "com.android.vending", "com.huawei.appmarket", "HuaweiAppGallery"},
        {33, "com.example.sideload", std::nullopt, "Unknown"},
        {33, std::nullopt, "com.android.vending", "Unknown"},
        {28, std::nullopt, std::nullopt, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        // Without a new run the name cached for the previous row would answer for this one.
        Restart();
        auto& device = Engine::Platform::Device();
        device.apiLevel = c.apiLevel;
        device.installingPackageName = c.installing;
        device.installerPackageName = c.installer;
        EXPECT_EQ(DeviceUtils::StoreName(), c.store);
        // The lookup has to reach the saved record too, not just the return value.
        EXPECT_EQ(DeviceUtilsSave::StoreName.Get(), c.store);
    }
}

TEST_F(DeviceUtilsTest, ThePackageManagerFailingGivesUnknownWithAnErrorLine) {
    Engine::Platform::Device().packageManagerError = "package manager died";
    Engine::LogCapture log;
    EXPECT_EQ(DeviceUtils::StoreName(), "Unknown");
    // The line gets through because the log level starts at Error, and it carries the exception's
    // own text.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "[Kelmwick-ERROR] package manager died | DeviceUtils"));
    EXPECT_FALSE(DeviceUtils::IsAppLive());
}

TEST_F(DeviceUtilsTest, TheSavedStoreNameIsUsedAndTheLookupRunsOncePerInstallation) {
    SaveManager::LoadAllClasses();
    EXPECT_EQ(DeviceUtils::StoreName(), "GooglePlay");
    SaveManager::SaveAllClasses(false);
    Restart();
    Engine::Platform::Device().installingPackageName = "com.amazon.venezia";  // not asked again
    SaveManager::LoadAllClasses();
    EXPECT_EQ(DeviceUtils::StoreName(), "GooglePlay");

    Restart();
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // an older version's answer
    // With the databases gone the record starts from its initial values, so the preference text
    // becomes the store name and no installer lookup takes place.
    std::filesystem::remove_all(dataPath_ / "SaveDatabases");
    EXPECT_EQ(DeviceUtils::StoreName(), "TestFlight");
}

TEST_F(DeviceUtilsTest, OnlyARealStoreCountsAsLive) {
    const std::pair<const char*, bool> cases[] = {{"GooglePlay", true}, {"AppStore", true}, {"TestFlight", false},
                                                  {"Unknown", false},   {"googleplay", false}, {"Sideloaded", false}};
    for (const auto& [store, live] : cases) {
        SCOPED_TRACE(store);
        Restart();
        // The initial values go in before the assignment; applied after it, they would put the
        // preference text over the one under test.
        SaveManager::EnsureInitialValues<DeviceUtilsSave>();
        DeviceUtilsSave::StoreName = store;
        EXPECT_EQ(DeviceUtils::IsAppLive(), live);
    }
}

TEST_F(DeviceUtilsTest, ALiveInstallationLogsErrorsOnlyUnlessForced) {
    Engine::Platform::Device().installingPackageName = "com.android.vending";
    SDKLog::SetLogLevel(LogLevel::Debug);
    // Debug was asked for, but the Google Play installer makes the app live, so the level is held
    // at Error.
    EXPECT_EQ(SDKLog::LogLevel(), LogLevel::Error);
    Engine::LogCapture log;
    SDKLog::Info("hidden", "Tag");
    SDKLog::Warning("hidden", "Tag");
    SDKLog::Error("shown", "Tag");
    // Both "hidden" lines are dropped at this level, which leaves the single Error entry.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries().front().message, "[Kelmwick-ERROR] shown | Tag");

    // Forcing skips the live check, so Debug takes effect on the same installation.
    SDKLog::SetLogLevel(LogLevel::Debug, true);
    SDKLog::Debug("now shown", "Other");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Normal, "[Kelmwick-DEBUG] now shown | Other"));

    Restart();
    // No installing package means Unknown, which is not live, so Warning is kept without force.
    Engine::Platform::Device().installingPackageName = std::nullopt;
    SDKLog::SetLogLevel(LogLevel::Warning);
    EXPECT_EQ(SDKLog::LogLevel(), LogLevel::Warning);
}

TEST_F(DeviceUtilsTest, DeviceFactsComeFromThePlatformOnceARun) {
    Engine::Platform::Device().model = "Pixel Test";
    EXPECT_EQ(DeviceUtils::Model(), "Pixel Test");
    Engine::Platform::Device().model = "Changed";
    // The second read is answered from the cache, so the changed model does not show in this run.
    EXPECT_EQ(DeviceUtils::Model(), "Pixel Test");
    EXPECT_EQ(DeviceUtils::GetDevicePlatform(), "android");
    Engine::Platform::Device().availableDiskSpaceMb = 100;
    // The limit is inclusive: 100 MB free satisfies a request for 100 but not one for 101.
    EXPECT_TRUE(DeviceUtils::HasEnoughDiskSpace(100));
    EXPECT_FALSE(DeviceUtils::HasEnoughDiskSpace(101));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
