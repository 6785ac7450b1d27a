// The local-notification module over the simulated notification centre: on its own with the shipped
// settings, and as the shipped SDK installs it.

#include "sdk/modules/localnotification/NativeLocalNotificationPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/loop/FrameLoop.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/time/Clock.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/notification/NotificationManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/modules/localnotification/LocalNotificationReport.h"
#include "sdk/modules/localnotification/NativeLocalNotificationPlatformSave.h"
#include "sdk/modules/localnotification/NotificationInfoJson.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

using Core::Notification::NotificationInfo;
using Core::Notification::PermissionStatus;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The device and its state are process-wide, while each platform a test makes has its own list.
// Tests therefore check three places: the platform's pending list, the simulated device, and the
// texts in reports and log.
class NativeLocalNotificationPlatformTest : public Core::Testing::SdkTest {
protected:
    Engine::LocalNotificationService& device = Engine::LocalNotificationService::Instance();
    // What the report observer heard, as text.
    std::vector<std::string> reports;

    void SetUp() override {
        SdkTest::SetUp();
        Core::SDKLog::SetLogLevel(Core::LogLevel::Debug, true);
        // 00:30 lies before the quiet hours of the shipped settings. The tests below see 00:59
        // left alone, while 01:30 and 02:00 to 05:00 count as quiet.
        Engine::Clock::SetFake(Local(0, 30));
        LocalNotificationReport::SetObserver({
            .onScheduled =
                [this](const NotificationInfo& info) { reports.push_back("scheduled " + Describe(info)); },
            .onRefused =
                [this](int32_t id, std::string_view reason) {
                    reports.push_back("refused " + std::to_string(id) + " " + std::string(reason));
                },
            .onCanceledAll = [this] { reports.push_back("canceled all"); },
            .onOpened =
                [this](const NotificationInfo& info) { reports.push_back("opened " + Describe(info)); },
        });
    }
    void TearDown() override {
        // The observer's callbacks hold this fixture's address, so they must be replaced before
        // the fixture goes away; a later report would otherwise write into a dead object.
        LocalNotificationReport::SetObserver({});
        SdkTest::TearDown();
    }

    // 2024-03-05 at that time (the fake clock's zone is UTC).
    static DateTime Local(int hour, int minute = 0) {
        return DateTime(2024, 3, 5, hour, minute, 0, DateTimeKind::Local);
    }

    // Gives the time without its date, so a move to another day does not show here. Identifier 7
    // due at 19:00 with badge 3 gives "7 19:00 badge 3"; a missing identifier reads -1 and a
    // missing badge "none".
    static std::string Describe(const NotificationInfo& info) {
        return std::to_string(info.Identifier.value_or(-1)) + " " + info.DeliveryTime.ToString("HH:mm") +
               " badge " + (info.Badge ? std::to_string(*info.Badge) : "none") +
               (info.Delayed ? " delayed" : "");
    }

    // The platform shares the settings object, so a test can change Settings() before this call or
    // afterwards, as the calendar test does.
    std::unique_ptr<NativeLocalNotificationPlatform> StartedPlatform(bool isEnabled = true) {
        auto platform = std::make_unique<NativeLocalNotificationPlatform>(nullptr, Settings(), isEnabled);
        platform->Initialize({});
        Step();
        return platform;
    }

    // A bare record for putting on the device directly, past the module: it has no badge or group,
    // and the module's pending list knows nothing of it.
    static Engine::LocalNotificationRecord Record(int32_t id, std::string data = "") {
        Engine::LocalNotificationRecord record;
        record.id = id;
        record.title = "Title " + std::to_string(id);
        record.data = std::move(data);
        return record;
    }

    // Shown in the foreground too: the tests check the tray while the module listens.
    static int32_t SendAt(NativeLocalNotificationPlatform& platform, DateTime time, int32_t priority = 0) {
        return platform.SendNotification("Title", "Body", time, false, priority, "data", "", true);
    }

    // The reference points into the platform's list, so use it before anything is sent or
    // cancelled. An unknown id throws and so fails the test instead of yielding an empty info.
    static const NotificationInfo& InfoOf(const NativeLocalNotificationPlatform& platform, int32_t id) {
        for (const auto& pending : platform.PendingNotifications())
            if (pending.record.id == id) return pending.info;
        throw std::out_of_range("no pending notification " + std::to_string(id));
    }
    // Keeps the order of the list: order of arrival while collecting, order of delivery time after
    // a focus loss.
    static std::vector<int32_t> PendingIds(const NativeLocalNotificationPlatform& platform) {
        std::vector<int32_t> ids;
        for (const auto& pending : platform.PendingNotifications()) ids.push_back(pending.record.id);
        return ids;
    }
    // Keeps the order in which the device received the notifications, which is how the handover
    // order can be checked.
    std::vector<int32_t> DeviceIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : device.Scheduled()) ids.push_back(entry.record.id);
        return ids;
    }
};

}  // namespace

TEST_F(NativeLocalNotificationPlatformTest, QuietHoursMoveANotificationAndItsScheduleByTheSameDelay) {
    auto platform = StartedPlatform();
    const int32_t dated = SendAt(*platform, Local(3));
    const int32_t timed = platform->SendNotification("T", "B", 3600.0, false, 0, "", "", false);  // 01:30
    const int32_t direct = SendAt(*platform, Local(0, 59));
    ASSERT_GT(dated, 0);
    ASSERT_GT(timed, 0);
    ASSERT_GT(direct, 0);

    const auto& pending = platform->PendingNotifications();
    ASSERT_EQ(pending.size(), 3u);
    // Only the first two fell into the quiet hours, at 03:00 and 01:30. Their exact new times are
    // left open; the test only requires them to lie from 08:00 to 10:00.
    for (const auto& entry : {pending[0], pending[1]}) {
        EXPECT_TRUE(entry.info.Delayed);
        EXPECT_GE(entry.info.DeliveryTime, Local(8));
        EXPECT_LE(entry.info.DeliveryTime, Local(10));
    }
    // The device fires by the schedule, not by the info, so both must move together. A dated one
    // carries an absolute time, a timed one an interval: moved from 01:30 to 09:00, its 3600
    // seconds would have to become 30600, counted from 00:30.
    EXPECT_EQ(pending[0].schedule.fireTime, pending[0].info.DeliveryTime);
    EXPECT_EQ(Engine::Clock::Now().AddSeconds(pending[1].schedule.intervalSeconds),
              pending[1].info.DeliveryTime);
    EXPECT_FALSE(pending[2].info.Delayed);
    EXPECT_EQ(pending[2].info.DeliveryTime, Local(0, 59));
    EXPECT_EQ(pending[2].schedule.fireTime, Local(0, 59));
    // No channel was named in the send, so the group must be the default channel's id.
    EXPECT_EQ(pending[2].record.group, Settings()->defaultNotificationChannelId);

    // One that may not move is refused inside the quiet hours only.
    EXPECT_EQ(SendAt(*platform, Local(4), -1), -1);
    // Priority -1 marks a notification that cannot be moved. At 04:00 it would have to be, so it
    // is refused; 12:00 needs no move, and the same priority is accepted.
    EXPECT_GT(SendAt(*platform, Local(12), -1), 0);
    EXPECT_TRUE(log.Contains("is not scheduled because this notification is not deferrable."));
    // The accepted sends leave no report, because scheduling is reported at the handover to the
    // device and not when a notification is collected.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back().rfind("refused ", 0), 0u);
}

TEST_F(NativeLocalNotificationPlatformTest,
       AFullQueueMakesRoomOnlyForAHigherPriorityByDroppingTheLowestMovedOne) {
    struct Case {
        int32_t fourthPriority;
        bool accepted;
    };
    // The moved ones waiting have priorities 5, 2 and 7, which fills the queue. The newcomer is
    // measured against the lowest, 2: priority 3 replaces it, an equal 2 does not, and neither
    // does 1.
    for (const Case c : {Case{3, true}, Case{2, false}, Case{1, false}}) {
        SCOPED_TRACE(c.fourthPriority);
        auto platform = StartedPlatform();
        const int32_t unmoved = SendAt(*platform, Local(12), 0);  // the lowest priority of all, not moved
        const int32_t five = SendAt(*platform, Local(2), 5);
        const int32_t two = SendAt(*platform, Local(3), 2);
        const int32_t seven = SendAt(*platform, Local(4), 7);
        const int32_t fourth = SendAt(*platform, Local(5), c.fourthPriority);
        if (c.accepted) {
            EXPECT_GT(fourth, 0);
            // The one with priority 2 leaves from the middle and the newcomer goes to the end. The
            // unmoved one stays in spite of its priority 0, because only moved notifications take
            // part in the queue.
            EXPECT_THAT(PendingIds(*platform), ElementsAre(unmoved, five, seven, fourth));
            EXPECT_TRUE(
                log.Contains("Notification " + std::to_string(two) +
                             " is removed from PendingNotifications for the higher priority notification " +
                             std::to_string(fourth)));
        } else {
            EXPECT_EQ(fourth, -1);
            EXPECT_THAT(PendingIds(*platform), ElementsAre(unmoved, five, two, seven));
            // The id is made before the queue is checked. The report therefore names the id after
            // the last accepted one, although the caller only gets -1.
            EXPECT_THAT(reports, ElementsAre("refused " + std::to_string(fourth == -1 ? seven + 1 : fourth) +
                                             " max queue count has been reached."));
        }
        // Reports and log outlive the platform of one round. Without clearing them, the second
        // refused round would find two reports where it expects one.
        reports.clear();
        log.Clear();
    }
}

TEST_F(NativeLocalNotificationPlatformTest, IdsMadeInOneMomentArePositiveDistinctAndAboveWhatTheDeviceHolds) {
    auto platform = StartedPlatform();
    // The module did not make this id, so it has to look at the device to find it.
    device.Schedule(Record(41), Engine::LocalNotificationTrigger::After(600, false));
    const int32_t first = SendAt(*platform, Local(12));
    const int32_t second = SendAt(*platform, Local(12));
    // 41 is the highest id on the device, so the first is 42. That one is still only in the
    // pending list when the second is made, which must count it too to reach 43.
    EXPECT_EQ(first, 42);
    EXPECT_EQ(second, 43);

    // At the top of the range the smallest free id is taken.
    device.Schedule(Record(std::numeric_limits<int32_t>::max()),
                    Engine::LocalNotificationTrigger::After(600, false));
    device.Schedule(Record(1), Engine::LocalNotificationTrigger::After(600, false));
    // One more than the largest int32_t would overflow, so the search starts from the bottom: 1 is
    // on the device and 2 is free.
    EXPECT_EQ(SendAt(*platform, Local(12)), 2);
}

TEST_F(NativeLocalNotificationPlatformTest,
       AFocusLossDropsWhatIsDueTooSoonBadgesByTimeAndHandsOverLastToFirst) {
    auto platform = StartedPlatform();
    // The four are sent out of time order on purpose, so that neither the badges nor the handover
    // can come out right by keeping the order of arrival.
    const int32_t soon = platform->SendNotification("T", "B", 1.0, false, 0, "", "", false);
    const int32_t evening = SendAt(*platform, Local(19));
    const int32_t afternoon = SendAt(*platform, Local(15));
    const int32_t later = platform->SendNotification("T", "B", 3.0, false, 0, "", "", true);
    ASSERT_GT(soon, 0);

    // Half a second later the first has 0.5 seconds left, less than the two-second minimum, and is
    // dropped though not yet due. The last has 2.5 seconds left and stays.
    Engine::Clock::Advance(TimeSpan::FromSeconds(0.5));
    platform->OnApplicationFocus(false);

    EXPECT_TRUE(log.Contains("Removed notification " + std::to_string(soon) +
                             " from PendingNotifications because it is in the past."));
    // The list is now sorted by time, and badges count up along it, so each shows how many will
    // have arrived by then: 1 at 00:30, 2 at 15:00, 3 at 19:00. The device is given them from the
    // end of the list.
    EXPECT_THAT(PendingIds(*platform), ElementsAre(later, afternoon, evening));
    EXPECT_THAT(reports, ElementsAre("scheduled " + std::to_string(evening) + " 19:00 badge 3",
                                     "scheduled " + std::to_string(afternoon) + " 15:00 badge 2",
                                     "scheduled " + std::to_string(later) + " 00:30 badge 1"));
    EXPECT_THAT(DeviceIds(), ElementsAre(evening, afternoon, later));
    // The badge must reach the device's record as well as the info that the report shows.
    EXPECT_EQ(device.Scheduled()[0].record.badge, 3);

    // Coming back cancels everything on the device and empties the list.
    device.SetPermission(Engine::LocalNotificationPermission::Allowed);
    // Five seconds are enough for the three-second notification to fire. That leaves one shown and
    // two scheduled, so the focus gain has both kinds to clear.
    Engine::Clock::Advance(TimeSpan::FromSeconds(5));
    Step();
    ASSERT_EQ(device.Shown().size(), 1u);
    reports.clear();
    platform->OnApplicationFocus(true);
    // The list still holds the three after the handover; it is emptied at the focus gain, not at
    // the loss.
    EXPECT_TRUE(log.Contains("OnForegrounding PendingNotification Count: 3"));
    EXPECT_TRUE(log.Contains("Canceled all scheduled notifications."));
    EXPECT_THAT(platform->PendingNotifications(), IsEmpty());
    EXPECT_THAT(device.Scheduled(), IsEmpty());
    EXPECT_THAT(device.Shown(), IsEmpty());
    EXPECT_EQ(device.ApplicationBadge(), 0);
    // Scheduled and shown ones go in a single cancellation, hence one report.
    EXPECT_THAT(reports, ElementsAre("canceled all"));

    // The same state again only warns.
    SendAt(*platform, Local(19));
    platform->OnApplicationFocus(true);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Application focus True was already handled."));
    // Treating the second gain like the first would have emptied the list and lost the
    // notification just collected.
    EXPECT_EQ(platform->PendingNotifications().size(), 1u);
}

TEST_F(NativeLocalNotificationPlatformTest, WithoutAutomaticBadgingNoBadgesAreGiven) {
    Settings()->autoBadging = false;
    auto platform = StartedPlatform();
    SendAt(*platform, Local(19));
    platform->OnApplicationFocus(false);
    ASSERT_EQ(device.Scheduled().size(), 1u);
    // The badge must be absent, not 0, since a zero would be a value for the device to apply.
    EXPECT_FALSE(device.Scheduled()[0].record.badge.has_value());
}

TEST_F(NativeLocalNotificationPlatformTest, WithTheSwitchOffNothingIsHandedOverAndTurningItOffCancelsAll) {
    auto off = StartedPlatform(false);
    SendAt(*off, Local(19));
    off->OnApplicationFocus(false);
    EXPECT_THAT(device.Scheduled(), IsEmpty());
    // Ends this platform's listening, so that it does not react to the shared device alongside the
    // next one.
    off->OnDestroy();

    auto platform = StartedPlatform();
    device.SetPermission(Engine::LocalNotificationPermission::Allowed);
    // Two minutes on, at 00:32, this one is shown while the one at 19:00 still waits. Turning the
    // module off then has to remove one of each kind.
    SendAt(*platform, Local(0, 31));
    SendAt(*platform, Local(19));
    platform->OnApplicationFocus(false);
    Engine::Clock::Advance(TimeSpan::FromMinutes(2));
    Step();
    ASSERT_EQ(device.Shown().size(), 1u);
    ASSERT_EQ(device.Scheduled().size(), 1u);

    platform->OnIsEnabledChanged(false);
    EXPECT_FALSE(platform->IsEnabled);
    EXPECT_THAT(device.Scheduled(), IsEmpty());
    EXPECT_THAT(device.Shown(), IsEmpty());
    EXPECT_TRUE(log.Contains(
        "Canceled scheduled and dismissed displayed notifications because notification is disabled."));
    EXPECT_TRUE(log.Contains("Notification enabled changed to False."));

    // Back on: what was collected goes over and is cleared at once, as on a focus change.
    const int32_t id = SendAt(*platform, Local(19));
    reports.clear();
    platform->OnIsEnabledChanged(true);
    // Badge 1 and the single scheduled report show that the earlier 19:00 notification is no
    // longer in the list; it would have been reported too and raised the count.
    EXPECT_THAT(reports, ElementsAre("scheduled " + std::to_string(id) + " 19:00 badge 1", "canceled all"));
    EXPECT_THAT(platform->PendingNotifications(), IsEmpty());
    EXPECT_THAT(device.Scheduled(), IsEmpty());
}

TEST_F(NativeLocalNotificationPlatformTest, CancelsBeforeInitialisationOnlyWarn) {
    NativeLocalNotificationPlatform platform(nullptr, Settings(), true);
    device.Schedule(Record(3), Engine::LocalNotificationTrigger::After(600, false));
    platform.CancelAllScheduledNotifications();
    platform.CancelScheduledNotification(3);
    platform.CancelAllDeliveredNotifications();
    platform.CancelDeliveredNotification(3);
    Step();
    // One warning for each of the four calls. The record placed on the device before them has to
    // survive them all.
    EXPECT_EQ(CountOf("Must call Initialize() first."), 4);
    EXPECT_THAT(DeviceIds(), ElementsAre(3));
}

TEST_F(NativeLocalNotificationPlatformTest, TheSavedOpeningNotificationIsReadBackAndAnUnreadableOneIsNull) {
    NotificationInfo saved;
    saved.Identifier = 12;
    saved.Title = "Lives";
    saved.Text = "Full";
    saved.Data = "health";
    saved.DeliveryTime = Local(19);
    saved.Priority = 3;
    saved.Delayed = true;
    // Never initialised: reading the saved notification needs only the save, neither the device
    // nor a started module.
    NativeLocalNotificationPlatform platform(nullptr, Settings(), true);

    NativeLocalNotificationPlatformSave::LastNotification = "";
    EXPECT_FALSE(platform.GetLastNotificationInfo().has_value());
    NativeLocalNotificationPlatformSave::LastNotification = NotificationInfoToJson(saved);
    const auto info = platform.GetLastNotificationInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Identifier, 12);
    // The badge was never set, so it must come back as absent and not turn into 0 on its way
    // through the JSON.
    EXPECT_FALSE(info->Badge.has_value());
    EXPECT_EQ(info->DeliveryTime, Local(19));
    EXPECT_EQ(info->Priority, 3);
    EXPECT_TRUE(info->Delayed);
    EXPECT_EQ(platform.GetOpenedNotificationData(), "health");
    // Covers both reads above: having no saved notification is a normal state and must not be
    // logged as an error.
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "Cannot deserialize"));

    // Three ways to fail: text that is not JSON, an object whose field has the wrong type, and
    // valid JSON that is no object. Each must end in an empty result and a log entry, not in an
    // exception reaching the game.
    for (const char* text : {"{not json", R"({"Identifier": "twelve"})", "[1]"}) {
        SCOPED_TRACE(text);
        // Cleared each round, so that every text has to cause its own error.
        log.Clear();
        NativeLocalNotificationPlatformSave::LastNotification = text;
        EXPECT_FALSE(platform.GetLastNotificationInfo().has_value());
        EXPECT_FALSE(platform.GetOpenedNotificationData().has_value());
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                                 "Cannot deserialize saved notification info. Exception : "));
    }
}

TEST_F(NativeLocalNotificationPlatformTest,
       ChannelsAndPermissionAreTheDevicesAndReceivedNotificationsAreRaised) {
    auto platform = StartedPlatform();
    Core::Notification::GameNotificationChannel channel;
    channel.Id = "rewards";
    channel.Name = "Rewards";
    channel.Style = Core::Notification::NotificationStyle::Popup;
    channel.Privacy = Core::Notification::PrivacyMode::Public;
    channel.VibrationPattern = {100, 50};
    platform->SubscribeNotificationChannels({channel});
    const auto channels = device.Channels();
    // The default channel comes first and the subscribed one second. Unsubscribing below removes
    // only the named one.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, Settings()->defaultNotificationChannelId);
    EXPECT_EQ(channels[1].importance, Engine::LocalNotificationImportance::High);
    EXPECT_EQ(channels[1].lockScreenVisibility, Engine::LocalNotificationVisibility::Public);
    EXPECT_THAT(channels[1].vibrationPattern, ElementsAre(100, 50));
    platform->UnsubscribeNotificationChannels({"rewards"});
    EXPECT_EQ(device.Channels().size(), 1u);

    // The device's two kinds of denial become one status, so the game cannot tell from it whether
    // asking again is possible.
    const std::pair<Engine::LocalNotificationPermission, PermissionStatus> mapping[] = {
        {Engine::LocalNotificationPermission::NotDetermined, PermissionStatus::NotDetermined},
        {Engine::LocalNotificationPermission::Allowed, PermissionStatus::Authorized},
        {Engine::LocalNotificationPermission::Denied, PermissionStatus::Denied},
        {Engine::LocalNotificationPermission::DeniedForGood, PermissionStatus::Denied},
    };
    for (const auto& [permission, status] : mapping) {
        device.SetPermission(permission);
        EXPECT_EQ(platform->GetPermissionStatus(), status) << Engine::ToString(permission);
    }
    device.SetPermission(Engine::LocalNotificationPermission::NotDetermined);
    device.SetPermissionAnswer(Engine::LocalNotificationPermissionAnswer::Pending);
    // Asked of the device directly, not through the module, so the pending status must come from
    // the device's own state.
    device.RequestPermission({});  // the dialog stays open
    EXPECT_EQ(platform->GetPermissionStatus(), PermissionStatus::RequestPending);
    platform->OpenNotificationSettings();
    EXPECT_EQ(device.SettingsOpened(), 1);

    std::vector<NotificationInfo> delivered;
    platform->OnLocalNotificationDelivered.Add(
        this, "test", [&](const NotificationInfo& info) { delivered.push_back(info); });
    device.SetPermission(Engine::LocalNotificationPermission::Allowed);
    device.Schedule(Record(5, "health"), Engine::LocalNotificationTrigger::After(1, false));
    Engine::Clock::Advance(TimeSpan::FromSeconds(2));
    Step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].Identifier, 5);
    EXPECT_EQ(delivered[0].Data, "health");
    // The device's record was not collected by the module and brings no priority, so the info has
    // 0.
    EXPECT_EQ(delivered[0].Priority, 0);
    platform->OnDestroy();
    device.Schedule(Record(6), Engine::LocalNotificationTrigger::After(1, false));
    Engine::Clock::Advance(TimeSpan::FromSeconds(2));
    Step();
    // Record 6 has fired by now, but after OnDestroy the module no longer passes it on, so the
    // count stays at 1.
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(NativeLocalNotificationPlatformTest,
       TheShippedSdkRunsOnTheModuleAndChecksTheOpeningNotificationAtEachFocusGain) {
    ASSERT_TRUE(Core::SdkScene::RunStartUp(600, FrameStep()));
    Step(3);
    auto* notifications = Core::DaduzidozURE::Notification();
    ASSERT_NE(notifications, nullptr);
    EXPECT_EQ(notifications->LocalPlatform().PlatformID(), NativeLocalNotificationPlatform::kPlatformId);
    ASSERT_TRUE(notifications->IsLocalInitialized());
    EXPECT_TRUE(log.Contains("App launched normally, not via notification"));
    EXPECT_FALSE(notifications->IsAppOpenedUsingNotification());

    // The request runs as a routine over several frames, so its answer can only be checked after
    // some steps.
    notifications->RequestPermission();
    Step(3);
    EXPECT_EQ(notifications->PermissionStatus(), PermissionStatus::Authorized);
    EXPECT_LT(IndexOf("Notification permission requesting..."),
              IndexOf("Notification permission requested."));

    const int32_t id = notifications->SendNotification("Title", "Body", Local(19), true, "data", 1);
    ASSERT_GT(id, 0);
    // Goes through the frame loop as a real focus change does, instead of calling the platform.
    // The handover is done before the broadcast returns, so no step is needed before the check.
    Engine::FrameLoop::BroadcastFocus(false);
    ASSERT_EQ(device.Scheduled().size(), 1u);
    EXPECT_EQ(device.Scheduled()[0].record.id, id);
    EXPECT_TRUE(device.Scheduled()[0].trigger.repeats);

    // Stands for the player tapping the notification. It must be set before the focus gain,
    // because that is when the module asks the device for it.
    device.SetLastRespondedNotification(Engine::LocalNotificationShown{Record(id, "data"), Local(19)});
    reports.clear();
    Engine::FrameLoop::BroadcastFocus(true);
    Step(2);
    EXPECT_THAT(device.Scheduled(), IsEmpty());
    EXPECT_TRUE(
        log.Contains("Saved last notification. Notification info : {\"Identifier\":" + std::to_string(id)));
    // Cancelling comes before the check for the opening notification, and does not lose it. The
    // badge is absent because the info is built from the device's record, and Record() sets none.
    EXPECT_THAT(reports, ElementsAre("canceled all", "opened " + std::to_string(id) + " 19:00 badge none"));
    EXPECT_TRUE(notifications->IsAppOpenedUsingNotification());
    EXPECT_EQ(notifications->GetOpenedNotificationData(), "data");

    // The next run reads it back from the save.
    Restart();
    ASSERT_TRUE(Core::SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_EQ(Core::DaduzidozURE::Notification()->GetOpenedNotificationData(), "data");
}

TEST_F(NativeLocalNotificationPlatformTest, UnusableDelaysCountAsNoneAndTimesBeyondTheCalendarAreRefused) {
    Engine::Clock::SetFake(Local(12));  // outside the quiet hours
    auto platform = StartedPlatform();
    // None of these can be turned into a time to wait, so each counts as zero: the send succeeds
    // and the notification is due at once, at 12:00.
    for (const double seconds :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), -5.0}) {
        SCOPED_TRACE(seconds);
        const int32_t id = platform->SendNotification("T", "B", seconds, false, 0, "", "", false);
        ASSERT_GT(id, 0);
        EXPECT_EQ(InfoOf(*platform, id).DeliveryTime, Local(12));
        EXPECT_EQ(platform->PendingNotifications().back().schedule.intervalSeconds, 0.0);
    }

    // Quiet hours at the end of the day whose extra delay is sure to pass midnight, and a full queue
    // of moved notifications.
    auto& period = Settings()->notificationPeriodTime;
    // The two settings bound the hours in which delivery is allowed: it ends at 23:00 and starts
    // again at 23:59, so 23:30 is quiet and gets moved.
    period.endHour = "2300";
    period.startHour = "2359";
    // One million hours is about 114 years, a range far beyond what is left of the calendar's last
    // day.
    period.addMaxHours = 1e6f;
    // Fills the queue with moved notifications of priority 0, so the next moved one needs a higher
    // priority to get in.
    for (int i = 0; i < period.maxQueueCount; ++i) ASSERT_GT(SendAt(*platform, Local(23, 30)), 0);
    const size_t collected = platform->PendingNotifications().size();
    log.Clear();
    reports.clear();
    // Unlike infinity, 1e300 is a finite number and is not taken as zero; adding it to the current
    // time leaves the calendar.
    EXPECT_EQ(platform->SendNotification("T", "B", 1e300, false, 0, "", "", false), -1);
    // Moved past the last day of the calendar: refused before it would take a queued one's place.
    EXPECT_EQ(SendAt(*platform, DateTime(9999, 12, 31, 23, 30, 0, DateTimeKind::Local), 1), -1);
    // Priority 1 beats the queued zeros, so checking the queue before the calendar would have
    // dropped one of them for a notification that is then refused.
    EXPECT_EQ(platform->PendingNotifications().size(), collected);
    EXPECT_EQ(reports.size(), 2u);
    for (const auto& report : reports) EXPECT_THAT(report, ::testing::EndsWith("beyond the calendar."));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "beyond the calendar"));
}

TEST_F(NativeLocalNotificationPlatformTest, TheFirstSavedOpeningNotificationComesFromTheEarlierPreference) {
    NotificationInfo earlier;
    earlier.Identifier = 4;
    earlier.Data = "daily";
    earlier.DeliveryTime = Local(19);
    // Must be written before the start-up, since the save takes its first value from the
    // preference while the SDK starts.
    Engine::Preferences::SetString(NativeLocalNotificationPlatformSave::LastNotificationPreference,
                                   NotificationInfoToJson(earlier));
    ASSERT_TRUE(Core::SdkScene::RunStartUp(600, FrameStep()));
    EXPECT_EQ(Core::DaduzidozURE::Notification()->GetOpenedNotificationData(), "daily");
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
