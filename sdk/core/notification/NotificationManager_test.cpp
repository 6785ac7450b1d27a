/*
 * Drives the notification manager on the dummy platforms and on a steerable device, checking what
 * reaches each platform and in what order. The device and the manager's event handlers write into
 * one shared `events` list, so a test can compare a whole sequence, while calls into the dummies
 * are read from the log. CreateOnDevice builds the push platform from the saved switch, so a test
 * that needs a given switch writes the save first. The last test feeds quiet hours through a
 * simulated remote config into the settings.
 */
#include "sdk/core/notification/NotificationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/notification/DummyLocalNotificationPlatform.h"
#include "sdk/core/notification/DummyRemoteNotificationPlatform.h"
#include "sdk/core/notification/NotificationManagerSave.h"
#include "sdk/core/notification/NotificationRemoteConfigs.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/ModuleList.h"
#include "sdk/modules/remoteconfig/CloudRemoteConfigPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

namespace {

struct Host : Engine::Component {};

// Only the id is set, because the dummy's log line names channels by id alone.
GameNotificationChannel Channel(const char* id) {
    GameNotificationChannel channel;
    channel.Id = id;
    return channel;
}

// A device whose permission dialog stays up for a frame, then answers as steered.
class DevicePlatform final : public DummyLocalNotificationPlatform {
public:
    // The base gets a fixed true as its switch, not the saved value, which leaves
    // SetIsEnabled(false) something to turn off.
    DevicePlatform(Engine::Component* host, std::shared_ptr<Core::Settings> settings,
                   std::vector<std::string>& events)
        : DummyLocalNotificationPlatform(host, std::move(settings), true), events_(events) {}

    // What the device reports now; `answer` replaces it only once the dialog has been answered.
    Notification::PermissionStatus status = PermissionStatus::NotDetermined;
    Notification::PermissionStatus answer = PermissionStatus::Authorized;

    Notification::PermissionStatus GetPermissionStatus() const override { return status; }
    // The status changes after the wait, so for one frame the dialog is up and the permission
    // still reads as before. That gap lets a test make a second request while the first is
    // running.
    Engine::Routine RequestPermission() override {
        events_.push_back("dialog shown");
        co_await Engine::Wait::NextFrame();
        status = answer;
        events_.push_back("dialog answered");
    }
    // Recorded in the same list as the dialog, so a test can tell which of the two the manager
    // chose.
    void OpenNotificationSettings() override { events_.push_back("settings page"); }

private:
    // Refers to the fixture's list, which has to outlive this platform.
    std::vector<std::string>& events_;
};

class NotificationManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lets debug lines through, since tests read the log to see which platform calls were
        // made.
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        host = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        settings = std::make_shared<Core::Settings>();
    }
    void TearDown() override {
        // Destroys the manager and the platforms it owns before the base takes the engine down, as
        // they were built with the host. It also has to happen before the fixture's members go:
        // `events` is declared after `manager`, so it would be destroyed first while the device
        // still refers to it.
        manager.reset();
        EngineTest::TearDown();
    }

    // A manager on a steerable device and the dummy push platform; the events it raises are recorded.
    void CreateOnDevice(Notification::PermissionStatus status) {
        auto local = std::make_unique<DevicePlatform>(host, settings, events);
        // The raw pointer is taken before the move below; afterwards the manager is the sole
        // owner.
        device = local.get();
        device->status = status;
        // Reads the saved switch at this moment; a later write to the save does not change this
        // argument.
        auto remote = std::make_unique<DummyRemoteNotificationPlatform>(
            host, settings, NotificationManagerSave::IsEnabled.Get());
        push = remote.get();
        // On a repeated call the new manager is built before the assignment destroys the old one,
        // and `device` and `push` already point to the new platforms.
        manager = std::make_unique<NotificationManager>(host, settings, std::move(local), std::move(remote));
        manager->OnPauseReasonProvided.Add([this](std::type_index) { events.push_back("pause reason"); });
        // The record also notes whether push was authorised when the event was raised, which
        // proves that authorisation comes before the announcement.
        manager->OnPermissionChanged.Add([this](Notification::PermissionStatus permission) {
            events.push_back("permission " + Engine::ToString(permission) +
                             (push->IsAuthorized ? ", push authorised" : ""));
        });
    }

    int IndexOf(std::string_view fragment) const {
        const auto entries = log.Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    Host* host = nullptr;
    std::shared_ptr<Core::Settings> settings;
    std::unique_ptr<NotificationManager> manager;
    // Not owned: this and `push` are valid only as long as the current `manager` lives.
    DevicePlatform* device = nullptr;
    DummyRemoteNotificationPlatform* push = nullptr;
    // Shared by the device and the handlers to keep their relative order. Tests that loop over
    // cases clear it themselves, as CreateOnDevice does not.
    std::vector<std::string> events;
};

TEST_F(NotificationManagerTest, WithoutModulesTheDummiesAcceptEverythingAndScheduleNothing) {
    // This constructor looks for installed modules; the test registers none, so both platforms
    // come out as dummies.
    manager = std::make_unique<NotificationManager>(host, settings);
    EXPECT_TRUE(log.Contains("Notification Manager created."));
    EXPECT_EQ(manager->LocalPlatform().PlatformID(), "Dummy");
    EXPECT_EQ(manager->RemotePlatform().PlatformID(), "Dummy");
    EXPECT_EQ(manager->InitializeTime, ManagerInitializeTime::ConsentResult);
    EXPECT_EQ(manager->InitializeDelay, 0.0f);
    // A new player's switch is on: notifications reach the device and push can be authorised.
    EXPECT_TRUE(manager->IsEnabled());
    EXPECT_FALSE(manager->IsInitialized());

    manager->Initialize({}, true, Engine::DateTime());
    EXPECT_TRUE(log.Contains("Initializing Notification Manager."));
    EXPECT_TRUE(manager->IsLocalInitialized());
    EXPECT_TRUE(manager->IsRemoteInitialized());
    EXPECT_TRUE(manager->IsInitialized());
    // Granted and switched on: the push platform is authorised at once.
    EXPECT_EQ(manager->PermissionStatus(), PermissionStatus::Authorized);
    EXPECT_TRUE(manager->RemotePlatform().IsAuthorized);
    EXPECT_TRUE(log.Contains("Dummy OnAuthorized triggered without params."));

    EXPECT_EQ(manager->SendNotification("Lives", "Full again", 60.0, false, 2, "lives"), -1);
    EXPECT_EQ(manager->SendNotification("Wheel", "Spin", Engine::DateTime(2025, 3, 3, 19, 0, 0), true,
                                        "wheel", 5, "reminders", true),
              -1);
    // This overload takes the data before the priority, the reverse of the one with seconds, yet
    // the dummy logs priority 5 ahead of "wheel".
    EXPECT_TRUE(
        log.Contains("Dummy SendNotification triggered with Wheel, Spin, 03/03/2025 19:00:00, True, 5, "
                     "wheel, reminders, True "
                     "params."));
    EXPECT_EQ(manager->GetLastNotificationInfo(), std::nullopt);
    EXPECT_EQ(manager->GetOpenedNotificationData(), std::nullopt);
    EXPECT_FALSE(manager->IsAppOpenedUsingNotification());
    EXPECT_EQ(manager->RegistrationToken(), "");
    EXPECT_EQ(manager->RemotePlatform().RegistrationToken, "");

    // Forwarded calls, each a line of the platform it reaches, in order.
    const std::vector<std::pair<std::function<void()>, std::vector<const char*>>> forwarded = {
        {[&] { manager->CancelScheduledNotification(7); },
         {"Dummy CancelScheduledNotification triggered with 7"}},
        {[&] { manager->CancelAllScheduledNotifications(); }, {"Dummy CancelAllScheduledNotifications"}},
        {[&] { manager->CancelDeliveredNotification(8); },
         {"Dummy CancelDeliveredNotification triggered with 8"}},
        {[&] { manager->CancelAllDeliveredNotifications(); }, {"Dummy CancelAllDeliveredNotifications"}},
        {[&] { manager->OpenNotificationSettings(); }, {"Dummy OpenNotificationSettings"}},
        {[&] {
             // The local platform's line comes first and carries the joined ids. The shorter
             // fragment would match either line, so it is the "a,b" demanded of the first entry
             // that shows the order.
             manager->SubscribeNotificationChannels({Channel("a"), Channel("b")});
         },
         {"Dummy SubscribeNotificationChannels triggered with a,b", "Dummy SubscribeNotificationChannels"}},
        {[&] { manager->UnsubscribeNotificationChannels({"a"}); },
         {"Dummy UnsubscribeNotificationChannels triggered with a", "Dummy UnsubscribeNotificationChannels"}},
        {[&] { manager->OnApplicationFocus(false, false); },
         {"Dummy OnApplicationFocus triggered with False"}},
        {[&] { manager->OnApplicationPause(true, false); }, {"Dummy OnApplicationPause triggered with True"}},
        {[&] { manager->OnDataSharableChanged({}); },
         {"Dummy DataSharableChanged triggered", "Dummy DataSharableChanged triggered"}},
        {[&] { manager->OnDestroy(); }, {"Dummy OnDestroy", "Dummy OnDestroy"}},
    };
    // The rows run in turn on one manager, which is why OnDestroy stands last.
    for (const auto& [call, lines] : forwarded) {
        SCOPED_TRACE(lines.front());
        log.Clear();
        call();
        const auto entries = log.Entries();
        // An assertion that leaves the test, because the loop below would otherwise index past the
        // end when a line is missing. Comparing the size also catches extra lines.
        ASSERT_EQ(entries.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(entries[i].message.find(lines[i]), std::string::npos) << entries[i].message;
    }
}

TEST_F(NotificationManagerTest, ThePermissionRequestPausesAsksToTheEndThenAuthorisesPushWhenGranted) {
    struct Case {
        const char* name;
        Notification::PermissionStatus answer;
        bool enabled;
        const char* last;
    };
    // In the third row the device grants but the saved switch is off, so the event is still
    // raised, without the push suffix.
    const Case cases[] = {
        {"granted", PermissionStatus::Authorized, true, "permission Authorized, push authorised"},
        {"refused", PermissionStatus::Denied, true, "permission Denied"},
        {"granted while switched off", PermissionStatus::Authorized, false, "permission Authorized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Has to precede CreateOnDevice, which builds the push platform from this value.
        NotificationManagerSave::IsEnabled = c.enabled;
        CreateOnDevice(PermissionStatus::NotDetermined);
        device->answer = c.answer;
        manager->Initialize({}, true, Engine::DateTime());
        EXPECT_FALSE(push->IsAuthorized);
        manager->RequestPermission();
        manager->RequestPermission();  // the dialog is up already
        // One pause reason and one dialog despite two requests: a request made while another is
        // running starts nothing. No frame has passed yet, so the routine runs up to the dialog at
        // once, and the pause reason is given before the dialog appears.
        EXPECT_EQ(events, (std::vector<std::string>{"pause reason", "dialog shown"}));
        // One frame ends the device's wait; the answer and the permission event both land in it.
        StepFrame();
        EXPECT_EQ(events,
                  (std::vector<std::string>{"pause reason", "dialog shown", "dialog answered", c.last}));
    }
}

TEST_F(NotificationManagerTest, ADeniedPermissionOpensTheSettingsPageInsteadOfAsking) {
    CreateOnDevice(PermissionStatus::Denied);
    manager->RequestPermission();
    // Lets a frame pass so that a late dialog answer or permission event would also show up in the
    // exact comparison below.
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"settings page"}));
}

TEST_F(NotificationManagerTest, InitialisingAsksByItselfOnlyWhenTheSettingsSaySoAndNothingWasAnswered) {
    struct Case {
        bool autoRequest;
        Notification::PermissionStatus status;
        bool asks;
    };
    for (const Case& c :
         {Case{true, PermissionStatus::NotDetermined, true},
          Case{false, PermissionStatus::NotDetermined, false}, Case{true, PermissionStatus::Denied, false}}) {
        SCOPED_TRACE(testing::Message() << c.autoRequest << " " << Engine::ToString(c.status));
        events.clear();
        // Set before Initialize, which reads it to decide whether to ask.
        settings->isAutoRequestNotificationPermission = c.autoRequest;
        CreateOnDevice(c.status);
        manager->Initialize({}, true, Engine::DateTime());
        // A request records "pause reason" before anything else and without a frame step, so an
        // empty list or another first entry means that nothing was asked.
        EXPECT_EQ(!events.empty() && events[0] == "pause reason", c.asks);
    }
}

TEST_F(NotificationManagerTest, TheSwitchIsSavedAndReachesPushOnlyWithThePermission) {
    // Saved by hand, so SetIsEnabled has a token to announce although the push platform delivers
    // none here.
    NotificationManagerSave::LastRegistrationToken = "tok-1";
    for (auto status :
         {PermissionStatus::Authorized, PermissionStatus::NotDetermined, PermissionStatus::Denied}) {
        SCOPED_TRACE(Engine::ToString(status));
        NotificationManagerSave::IsEnabled = true;
        CreateOnDevice(status);
        manager->Initialize({}, true, Engine::DateTime());
        // Taken after Initialize, which authorises push only in the granted case; the other two
        // start out unauthorised.
        const bool wasAuthorized = push->IsAuthorized;
        std::vector<std::string> tokens;
        manager->OnTokenReceived.Add([&](const std::string& token) { tokens.push_back(token); });
        // A baseline for each case: no frame is stepped in this loop, so the count is compared
        // relative to what is already queued.
        const size_t pendingSaves = Utilities::MainThreadDispatcher::PendingCount();

        manager->SetIsEnabled(false);
        EXPECT_FALSE(manager->IsEnabled());
        EXPECT_FALSE(NotificationManagerSave::IsEnabled);
        EXPECT_EQ(Utilities::MainThreadDispatcher::PendingCount(), pendingSaves + 1);
        // The local platform gets the switch whatever the permission is.
        EXPECT_FALSE(device->IsEnabled);
        const bool granted = status == PermissionStatus::Authorized;
        // Granted, push is switched off and loses its authorisation. Undetermined or denied, it
        // still reads true after the switch was turned off, and its authorisation stays as it was.
        EXPECT_EQ(push->IsEnabled, !granted);
        EXPECT_EQ(push->IsAuthorized, granted ? false : wasAuthorized);
        EXPECT_EQ(tokens, (std::vector<std::string>{"tok-1"}));
    }
}

TEST_F(NotificationManagerTest, ASwitchTurnedBeforeThePermissionIsGrantedDecidesThePushAuthorisation) {
    // Otherwise Initialize would start the request itself, before the switch is turned.
    settings->isAutoRequestNotificationPermission = false;
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved on, turned off" : "saved off, turned on");
        NotificationManagerSave::IsEnabled = saved;
        CreateOnDevice(PermissionStatus::NotDetermined);
        manager->Initialize({}, true, Engine::DateTime());
        manager->SetIsEnabled(!saved);
        EXPECT_EQ(push->IsEnabled, saved);  // untouched while nothing was granted
        EXPECT_FALSE(push->IsAuthorized);
        manager->RequestPermission();
        StepFrame();
        // The manager's current switch decides, not the one push was built with. Saved on and
        // turned off, push still reads on before the request but must not be authorised; saved off
        // and turned on, it must be.
        EXPECT_EQ(push->IsAuthorized, !saved);
    }
}

TEST_F(NotificationManagerTest, TheSameTokenTwiceIsSavedOnceAndAnnouncedTwice) {
    CreateOnDevice(PermissionStatus::Authorized);
    std::vector<std::string> tokens;
    manager->OnTokenReceived.Add([&](const std::string& token) { tokens.push_back(token); });
    const size_t pendingSaves = Utilities::MainThreadDispatcher::PendingCount();
    // Raised by hand on the dummy. Initialize was not called, so the manager has to be listening
    // from its construction.
    push->TokenReceived("tok-2");
    push->TokenReceived("tok-2");
    // The repeated token queues no second save, yet listeners hear it both times.
    EXPECT_EQ(Utilities::MainThreadDispatcher::PendingCount(), pendingSaves + 1);
    EXPECT_EQ(tokens, (std::vector<std::string>{"tok-2", "tok-2"}));
    EXPECT_EQ(manager->RegistrationToken(), "tok-2");

    push->MessageReceived({{"id", "push-1"}});
    EXPECT_EQ(manager->RemotePushData.at("id"), "push-1");
}

TEST_F(NotificationManagerTest, RemoteQuietHoursReachTheSettingsAndBadValuesKeepAFallback) {
    Modules::RegisterModules();
    // Kept apart from the fixture's `settings`, so the quiet hours checked below can only have
    // come through the notification manager.
    auto remoteSettings = std::make_shared<Core::Settings>();
    remoteSettings->packageImportSettings.modules.push_back(
        {true, ModuleType::RemoteConfig, {Modules::RemoteConfig::CloudRemoteConfigPlatform::PackageBundle}});
    remoteSettings->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
    // The numbers are written as text too, so this also covers their conversion to 1.5 and 5.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(DataDir() / "values.json", R"({
        "NotificationEndTime": "2200", "NotificationStartTime": "0700",
        "NotificationAddTime": "1.5", "MaxDelayedNotificationCount": "5"})"));
    RemoteConfig::RemoteConfigManager remote(host, remoteSettings);
    remote.Initialize({}, false, Engine::DateTime());
    StepFrames(4);  // cloud core check, fetch settings, defaults
    remote.SetIsReadyToFetch({});
    StepFrames(4);  // fetch, activation
    CreateOnDevice(PermissionStatus::Authorized);
    manager->OnRemoteConfigLoaded();
    // Refers into the current settings object, which the loop below replaces; do not use it there.
    const NotificationPeriodTime& period = settings->notificationPeriodTime;
    // `endHour` is where the quiet window opens and `startHour` where it closes, so these values
    // mean quiet from 22:00 to 07:00.
    EXPECT_EQ(period.endHour, "2200");
    EXPECT_EQ(period.startHour, "0700");
    EXPECT_EQ(period.addMaxHours, 1.5f);
    EXPECT_EQ(period.maxQueueCount, 5);

    struct Case {
        const char* key;
        Engine::Json value;
        NotificationPeriodTime expected;
        const char* errorLine;
    };
    // Bad hours fail at one of two stages. "25:00" has five characters and is refused for its
    // length, while "2500" and "0160" have four and fail only as times, with hour 25 and minute
    // 60. A negative add time is raised to 0 instead of falling back, hence the one row with its
    // own expected values.
    const Case cases[] = {
        {"NotificationEndTime",
         "25:00",
         {},
         "\"NotificationEndTime\": the value \"25:00\" is not a text of 4..4 characters; keeping \"0100\""},
        {"NotificationStartTime", "19", {}, "\"NotificationStartTime\": the value \"19\""},
        {"NotificationEndTime", "ab:cd", {}, "\"NotificationEndTime\": the value \"ab:cd\""},
        {"NotificationEndTime",
         "2500",
         {},
         "Remote NotificationEndTime \"2500\" is not an HHmm time; keeping \"0100\"."},
        {"NotificationStartTime",
         "0160",
         {},
         "Remote NotificationStartTime \"0160\" is not an HHmm time; keeping \"0800\"."},
        {"NotificationAddTime",
         -1,
         {"0100", "0800", 0.0f, 3},
         "Remote NotificationAddTime -1 is below 0; using 0."},
        {"NotificationAddTime",
         "NaN",
         {},
         "\"NotificationAddTime\": the value \"NaN\" is not a finite number"},
        {"MaxDelayedNotificationCount", -2, {}, "\"MaxDelayedNotificationCount\": the value \"-2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + Engine::ToJsonText(c.value));
        // A case changes one key but compares four fields, so the defaults have to be back in
        // place of the file's "2200" and "0700".
        NotificationRemoteConfigs::TakeDefaults(NotificationPeriodTime{});
        settings = std::make_shared<Core::Settings>();
        CreateOnDevice(PermissionStatus::Authorized);
        // Cleared after the setup, so the error count covers only setting the value and copying
        // it.
        log.Clear();
        remote.TrySetValue(c.key, c.value);
        manager->OnRemoteConfigLoaded();
        EXPECT_EQ(settings->notificationPeriodTime.endHour, c.expected.endHour);
        EXPECT_EQ(settings->notificationPeriodTime.startHour, c.expected.startHour);
        EXPECT_EQ(settings->notificationPeriodTime.addMaxHours, c.expected.addMaxHours);
        EXPECT_EQ(settings->notificationPeriodTime.maxQueueCount, c.expected.maxQueueCount);
        // Exactly one error: a bad value is reported by one stage, not by both.
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.errorLine));
    }
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
