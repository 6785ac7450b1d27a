/*
 * Checks the adapter from the outside: the tests boot the SDK through the fixture, raise a
 * manager's news or call the adapter, and mostly look for JSON fragments in the events the client
 * has cached. Boot leaves the user data out, BootWithUserData supplies it, and Step lets frames
 * pass so that delayed work can run. Settings that decide which modules exist are changed before
 * the boot, while the game type can also change during a run. A scripted platform plays the device
 * whose notification opened the game.
 */
#include "analytics/adapter/PondmetricsAdapter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "analytics/core/Pondmetrics.h"
#include "analytics/core/PondmetricsTestFixture.h"
#include "analytics/events/data/InteractionRecords.h"
#include "analytics/manager/PondmetricsManager.h"
#include "analytics/utilities/AnalyticsSaves.h"
#include "engine/platform/Platform.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"
#include "sdk/core/datacollection/DataCollectionManager.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/notification/DummyLocalNotificationPlatform.h"
#include "sdk/core/notification/NotificationManager.h"

namespace Kelmwick::Pondmetrics::Core {
namespace {

namespace Sdk = DaduzidozURE::Core;
using Sdk::DaduzidozURE;

// A local-notification module on a device that reports the notification the player opened the game with.
class OpenedByNotificationPlatform final : public Sdk::Notification::DummyLocalNotificationPlatform {
public:
    static constexpr const char* kBundle = "test.opened-by-notification";
    // Static, so that a test can change the reported notification after the SDK has built its own
    // instance of this class.
    static inline std::optional<Sdk::Notification::NotificationInfo> opened;

    using DummyLocalNotificationPlatform::DummyLocalNotificationPlatform;
    std::optional<Sdk::Notification::NotificationInfo> GetLastNotificationInfo() const override { return opened; }

    // Call before booting: it registers the class and lists the same bundle name in the settings,
    // and the two names must match for the module to be found. The notification is cleared because
    // a static value outlives a single test.
    static void Install(Sdk::Settings& settings) {
        opened.reset();
        Sdk::ModuleRegistry::Register<Sdk::Notification::LocalNotificationPlatformBase,
                                      OpenedByNotificationPlatform, Engine::Component*,
                                      std::shared_ptr<Sdk::Settings>, bool>(
            Sdk::ModuleType::LocalNotification, kBundle, "Test.OpenedByNotificationPlatform");
        settings.packageImportSettings.modules.push_back({true, Sdk::ModuleType::LocalNotification, {kBundle}});
    }
};

class PondmetricsAdapterTest : public Testing::PondmetricsTest {
protected:
    // Returns an empty text when nothing is cached, so a missing event shows up as a failed
    // expectation and back() is not called on an empty list.
    static std::string LastSession() {
        const auto sessions = CachedEnvelopes("session");
        return sessions.empty() ? std::string() : sessions.back();
    }
};

// In the first case the sign-up is cached at once and later runs must not add another. In the
// second the missing user data keeps it from being built, so the flag stays false and the next run
// must make up for it.
TEST_F(PondmetricsAdapterTest, TheSignUpIsCachedOncePerInstallAndRetriedWhileItCouldNotBeBuilt) {
    struct Case {
        const char* name;
        bool userDataInFirstRun;
        size_t signUpsAfterFirstRun;
    };
    for (const Case& c : {Case{"user data in time", true, 1}, Case{"no user data yet", false, 0}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Empties the data folder so that the second case starts like a new install, without the
        // first case's flag and cached sign-up.
        for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
            std::filesystem::remove_all(entry.path());
        if (c.userDataInFirstRun) {
            BootWithUserData();
        } else {
            Boot();
            Step(5);
        }
        EXPECT_EQ(CachedEnvelopes("sign_up").size(), c.signUpsAfterFirstRun);
        EXPECT_EQ(PondmetricsAdapter::IsSignedUp(), c.signUpsAfterFirstRun == 1);
        // Two more runs: for the second case, one sends the late sign-up and the other shows that
        // it is not repeated. The cache survives these restarts, so the count covers all runs
        // together.
        for (int run = 0; run < 2; ++run) {
            Restart();
            BootWithUserData();
            EXPECT_TRUE(PondmetricsAdapter::IsSignedUp());
            EXPECT_EQ(CachedEnvelopes("sign_up").size(), 1u);
        }
    }
}

TEST_F(PondmetricsAdapterTest, NotificationLoginsAreReportedOnceAndAReferrerAlwaysWins) {
    OpenedByNotificationPlatform::Install(*Settings());
    BootWithUserData();
    auto* notifications = DaduzidozURE::Notification();
    auto* appTracking = DaduzidozURE::AppTracking();
    Sdk::Notification::NotificationInfo opened;
    opened.Identifier = 7;
    opened.Data = "note-7";
    struct Step {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
    };
    // The rows build on each other and must stay in this order. Id 7 is reported once; in the
    // third row it is still set but already remembered, which also lets the fourth row fall
    // through to the push data. The push id stays set in the fifth row, so the referrer has to
    // overwrite it, and the last row shows that a referrer is not used up.
    const Step steps[] = {
        {"nothing opened the app", [] {}, R"("is_notification_login":false,"notification_id":"")"},
        {"a notification opened it", [&] { OpenedByNotificationPlatform::opened = opened; },
         R"("is_notification_login":true,"notification_id":"note-7")"},
        {"the same notification again", [] {}, R"("is_notification_login":false,"notification_id":"")"},
        {"a push message with an id", [&] { notifications->RemotePushData["id"] = "push-1"; },
         R"("is_notification_login":true,"notification_id":"push-1")"},
        {"a referrer id", [&] { appTracking->ReferrerId = "ref-9"; },
         R"("is_notification_login":true,"notification_id":"ref-9")"},
        {"the referrer id again", [] {}, R"("is_notification_login":true,"notification_id":"ref-9")"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.arrange();
        PondmetricsAdapter::SendSessionEvent();
        EXPECT_NE(LastSession().find(step.expected), std::string::npos) << LastSession();
    }
}

TEST_F(PondmetricsAdapterTest, ASessionEventCarriesTheDeviceFactsAndFollowsEveryNewSession) {
    BootWithUserData();
    // Booting may already have cached session events, so the test compares with this count and not
    // with zero.
    const size_t before = CachedEnvelopes("session").size();
    Pondmetrics::OnNewSession.Invoke();
    // Three frames cover the two-frame wait before the event is sent.
    Step(3);
    ASSERT_EQ(CachedEnvelopes("session").size(), before + 1);
    const std::string session = LastSession();
    for (const char* fragment :
         {R"("device_model":"Headless Device")", R"("device_name":"Headless")", R"("device_type":"phone")",
          R"("graphics_device_name":"Headless Renderer")", R"("processor_info":"Headless_Virtual CPU")"})
        EXPECT_NE(session.find(fragment), std::string::npos) << fragment << "\n" << session;
}

TEST_F(PondmetricsAdapterTest, TheDeviceTypeFollowsTheScreenShapeAndSize) {
    struct Case {
        Engine::DeviceType type;
        int width, height;
        float dpi;
        const char* expected;
    };
    // 1080x1920 gives ratio 1, so density decides: 13.77 inches at 160 dpi, 4.59 at 480. 1440x3200
    // gives ratio 2 and is a phone at both densities. Width 0 gives ratio 0 and a 12-inch
    // diagonal, hence a tablet; density 0 throws inside and ends as "handheld". The last three
    // rows keep the tablet's screen to show that the device type is asked first.
    const Case cases[] = {
        {Engine::DeviceType::Handheld, 1080, 1920, 160.0f, "tablet"},
        {Engine::DeviceType::Handheld, 1080, 1920, 480.0f, "phone"},
        {Engine::DeviceType::Handheld, 1440, 3200, 160.0f, "phone"},
        {Engine::DeviceType::Handheld, 1440, 3200, 480.0f, "phone"},
        {Engine::DeviceType::Handheld, 0, 1920, 160.0f, "tablet"},
        {Engine::DeviceType::Handheld, 1080, 1920, 0.0f, "handheld"},
        {Engine::DeviceType::Desktop, 1080, 1920, 160.0f, "desktop"},
        {Engine::DeviceType::Console, 1080, 1920, 160.0f, "console"},
        {Engine::DeviceType::Unknown, 1080, 1920, 160.0f, "unknown"},
    };
    auto& device = Engine::Platform::Device();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpi);
        device.deviceType = c.type;
        device.screenWidth = c.width;
        device.screenHeight = c.height;
        device.screenDpi = c.dpi;
        EXPECT_EQ(PondmetricsAdapter::GetDeviceType(), c.expected);
    }
    // Set again so that the measurement does not depend on which row stands last: 6.75 by 12
    // inches give 13.77.
    device.screenWidth = 1080;
    device.screenHeight = 1920;
    device.screenDpi = 160.0f;
    EXPECT_NEAR(PondmetricsAdapter::DeviceDiagonalSizeInInches(), 13.77, 0.01);
    EXPECT_TRUE(log.Contains("The device reports no screen density | GetMobileDeviceType"));
}

TEST_F(PondmetricsAdapterTest, ManagerNewsBecomeConsentSocialAndABTestEvents) {
    BootWithUserData();
    auto* consent = DaduzidozURE::DataCollectionManager();
    auto* analytics = DaduzidozURE::Analytics();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* eventName;
        const char* expected;
    };
    // A default-built consent result counts as sharable, which is why both consent-management rows
    // expect accept. Rows share event names, so each looks only at the newest event of its kind.
    const Case cases[] = {
        {"a rejected GDPR consent",
         [&] { consent->OnConsentStatusChanged.Invoke(Sdk::DataCollection::GDPRConsentStatus::Rejected); },
         "consent", R"("action":"reject","type":"gdpr","screen":"sign_up")"},
        {"a tracking-permission answer",
         [&] { consent->OnATTDialogResult.Invoke(Sdk::DataCollection::ATTStatus::Authorized); }, "consent",
         R"("action":"Authorized","type":"att_status","screen":"sign_up")"},
        {"a consent-management change without a screen",
         [&] { consent->OnCMPConsentResultChanged.Invoke(Sdk::DataCollection::CMPConsentResult{}, ""); },
         "consent", R"("action":"accept","type":"cmp","screen":"sign_up")"},
        {"a consent-management change on a screen",
         [&] {
             consent->OnCMPConsentResultChanged.Invoke(Sdk::DataCollection::CMPConsentResult{}, "MainMenu");
         },
         "consent", R"("action":"accept","type":"cmp","screen":"main_menu")"},
        {"an invite link",
         [] { DaduzidozURE::AppTracking()->OnInviteLinkGenerated.Invoke("https://x", "tok", "menu"); },
         "social", R"("type":"social_share","action":"share_link_create","reason":"menu","detail":"tok")"},
        {"a fan-out A/B update then any event",
         [&] {
             // The update is seen only in the A/B entries that a later event carries, so a click
             // is sent to have something to read.
             analytics->UpdateABTestData("color", "blue");
             Pondmetrics::SendClickEvent("home", "play");
         },
         "click", R"({"is_for_new_user":false,"test_id":0,"test_name":"color","test_variant":"blue"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        const auto events = CachedEnvelopes(c.eventName);
        ASSERT_FALSE(events.empty());
        EXPECT_NE(events.back().find(c.expected), std::string::npos) << events.back();
    }
}

TEST_F(PondmetricsAdapterTest, LevelEventsLevelUserDataAndNotificationConsentAreForHyperCasualGamesOnly) {
    using Sdk::Analytics::LevelStatus;
    Settings()->GameType = Sdk::GameType::HyperCasual;
    BootWithUserData();
    // Filters by type because consent events of other kinds share the cache.
    const auto notificationConsents = [] {
        std::vector<std::string> found;
        for (const auto& consent : CachedEnvelopes("consent"))
            if (consent.find(R"("type":"notification")") != std::string::npos) found.push_back(consent);
        return found;
    };
    DaduzidozURE::Analytics()->UpdateLevel(9);
    DaduzidozURE::Notification()->OnPermissionChanged.Invoke(
        Sdk::Notification::PermissionStatus::Denied);
    // Level 4 gives old 3 and new 4, and Success is the status sent as finish; the other five are
    // checked below.
    PondmetricsAdapter::SendLevelEvent(4, LevelStatus::Success, "lvl-4", "s-1", 12.5f);
    const auto levels = CachedEnvelopes("level");
    ASSERT_EQ(levels.size(), 1u);
    for (const char* fragment :
         {R"("old_level":3,"new_level":4)", R"("progress_type":"finish","progress_detail":"experience")",
          R"("property_name":"level","property_amount":9)"})
        EXPECT_NE(levels[0].find(fragment), std::string::npos) << fragment << "\n" << levels[0];
    ASSERT_EQ(notificationConsents().size(), 1u);
    EXPECT_NE(notificationConsents()[0].find(R"("action":"reject","type":"notification","screen":"sign_up")"),
              std::string::npos);
    const std::pair<LevelStatus, const char*> mapped[] = {{LevelStatus::Fail, "fail"},
                                                          {LevelStatus::Start, "start"},
                                                          {LevelStatus::Skip, "skip"},
                                                          {LevelStatus::Retry, "retry"},
                                                          {LevelStatus::Halt, "halt"}};
    for (const auto& [status, progress] : mapped) {
        PondmetricsAdapter::SendLevelEvent(4, status, "lvl-4", "s-1", {});
        EXPECT_NE(CachedEnvelopes("level").back().find("\"progress_type\":\"" + std::string(progress) + "\""),
                  std::string::npos)
            << progress;
    }
    // The six statuses take the values 0 to 5, so 6 is the first one outside. The game must still
    // be hyper-casual here, since the game type is tested first and would return without throwing.
    EXPECT_THROW(PondmetricsAdapter::SendLevelEvent(4, static_cast<LevelStatus>(6), "lvl-4", "s-1", {}),
                 std::out_of_range);

    // Changed without a restart, which shows that the type is read at each event. From here the
    // level update, the permission answer and the level event must leave no trace, so the click
    // below still carries level 9.
    Settings()->GameType = Sdk::GameType::Casual;
    DaduzidozURE::Analytics()->UpdateLevel(11);
    DaduzidozURE::Notification()->OnPermissionChanged.Invoke(
        Sdk::Notification::PermissionStatus::Authorized);
    PondmetricsAdapter::SendLevelEvent(5, LevelStatus::Start, "lvl-5", "s-2", {});
    EXPECT_EQ(CachedEnvelopes("level").size(), 1u + std::size(mapped));
    EXPECT_EQ(notificationConsents().size(), 1u);
    ASSERT_TRUE(Pondmetrics::SendClickEvent("home", "play"));
    EXPECT_NE(CachedEnvelopes("click").back().find(R"("property_amount":9)"), std::string::npos);
}

TEST_F(PondmetricsAdapterTest, ASendEventBeforeThePlatformIsReadyReachesTheCacheInCallOrder) {
    // Boots without user data, so the manager is real but not yet initialised and has to hold the
    // two early events.
    Boot();
    auto* manager = DaduzidozURE::Pondmetrics();
    ASSERT_FALSE(manager->IsDummy());
    ASSERT_FALSE(manager->IsInitialized());
    // One generic and one typed call are mixed to show that both keep a single order.
    manager->SendEvent(Data::ClickData("home", "early"));
    manager->SendClickEvent("home", "typed");
    GiveUserData();
    Step(5);
    ASSERT_TRUE(manager->IsInitialized());
    manager->SendEvent(Data::ClickData("home", "ready"));
    const auto clicks = CachedEnvelopes("click");
    ASSERT_EQ(clicks.size(), 3u);
    for (size_t i = 0; i < clicks.size(); ++i) {
        const std::string button = std::array{"early", "typed", "ready"}[i];
        EXPECT_NE(clicks[i].find(R"("button_name":")" + button + "\""), std::string::npos) << clicks[i];
    }
    EXPECT_FALSE(log.Contains("Cannot send event"));
}

TEST_F(PondmetricsAdapterTest, WithoutTheModuleEveryCallIsOneDebugLineAndSwitchedOffNothingIsKept) {
    struct Case {
        const char* name;
        std::function<void(Sdk::Settings&)> steer;
        bool dummy;
        bool logged;
    };
    // Without the module a dummy manager logs each call; with the module switched off the manager
    // is no dummy and stays silent. In both cases no client instance exists.
    const Case cases[] = {
        {"no module", [](Sdk::Settings& s) { s.packageImportSettings.modules.clear(); }, true, true},
        {"module switched off", [](Sdk::Settings& s) { s.isActivePondmetrics = false; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.steer(*Settings());
        Boot();
        Step(5);
        auto* manager = DaduzidozURE::Pondmetrics();
        EXPECT_EQ(manager->IsDummy(), c.dummy);
        EXPECT_EQ(Pondmetrics::Instance(), nullptr);
        // Removes the lines written while booting, so that the checks see just the two calls.
        log.Clear();
        manager->SendClickEvent("home", "play");
        manager->SendTutorialEvent(1, "first", "intro");
        EXPECT_EQ(log.Contains("Dummy SendClickEvent triggered with home, play params."), c.logged);
        EXPECT_EQ(log.Contains("Dummy SendTutorialEvent triggered with 1, first, intro params."), c.logged);
        if (!c.logged) {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Core
