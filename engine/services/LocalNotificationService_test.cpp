/*
 * Drives the simulated notification centre through its public calls under a fake clock and checks
 * the schedule, the tray, the badge, the permission dialog and the state file. A typical test
 * schedules notifications, moves the clock, steps a frame so that due ones fire, then compares ids
 * gathered from the tray, the schedule and the listener. Resetting the service stands for closing
 * the application: memory is dropped, while the file in the data folder carries the device's state
 * into the next run. Tests about writing delete that file first, so that its presence afterwards
 * proves a write.
 */
#include "engine/services/LocalNotificationService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/json/JsonParse.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The expected times rest on a fake now of 2024-03-05 12:00 UTC, which is 14:00 on the device's
// clock.
class LocalNotificationServiceTest : public Testing::EngineTest {
protected:
    LocalNotificationService& service = LocalNotificationService::Instance();
    // Ids in the order the listener got them. It is filled only after Start() has installed the
    // listener, and it is not emptied by a reset of the service, so it spans the runs within one
    // test.
    std::vector<int32_t> received;

    void SetUp() override {
        EngineTest::SetUp();
        // Local time two hours ahead of UTC: date triggers are wall-clock times of the device's zone.
        Clock::SetFake(FakeNowUtc(), TimeSpan::FromHours(2));
    }

    // Registers the default channel, which on a fresh device already writes the state file, and
    // starts listening. Tests call it again after a reset when the next run should listen too.
    void Start() {
        service.Initialize(15, Channel("default_channel"));
        service.SetReceivedListener(
            [this](const LocalNotificationRecord& record) { received.push_back(record.id); });
    }

    // The fields not set here keep their defaults, so two calls with the same arguments compare
    // equal. The test that registers the default channel twice without a write relies on this.
    static LocalNotificationChannel Channel(
        std::string id, LocalNotificationImportance importance = LocalNotificationImportance::Default) {
        LocalNotificationChannel channel;
        channel.id = id;
        channel.name = id + " name";
        channel.importance = importance;
        return channel;
    }

    // Texts are derived from the id, so Note(1) appears in the call log as "Title 1" with data
    // "d1", and a later Note(6) equals the record scheduled earlier. The designated initializers
    // must follow the declaration order of the record's fields.
    static LocalNotificationRecord Note(int32_t id, std::optional<int32_t> badge = std::nullopt,
                                        bool showInForeground = true) {
        return {.id = id,
                .title = "Title " + std::to_string(id),
                .body = "Body",
                .data = "d" + std::to_string(id),
                .group = "default_channel",
                .badge = badge,
                .showInForeground = showInForeground};
    }

    // The local wall-clock time of the fake clock's day.
    static DateTime LocalToday(int hour, int minute = 0) {
        // The date must match the fake clock's. With now at 14:00 local, LocalToday(13) is already
        // past and LocalToday(15) is an hour ahead.
        return DateTime(2024, 3, 5, hour, minute, 0, DateTimeKind::Local);
    }

    // The clock jumps the whole span at once and one frame follows, so everything that came due
    // within the span fires in that single check.
    void AdvanceAndStep(TimeSpan span) {
        Clock::Advance(span);
        StepFrame();
    }

    // Keeps the service's own order, which the ElementsAre checks compare as well as the ids.
    std::vector<int32_t> ShownIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : service.Shown()) ids.push_back(entry.record.id);
        return ids;
    }
    std::vector<int32_t> ScheduledIds() {
        std::vector<int32_t> ids;
        for (const auto& entry : service.Scheduled()) ids.push_back(entry.record.id);
        return ids;
    }
    std::filesystem::path StateFile() const { return DataDir() / LocalNotificationService::kStateFile; }

    std::vector<std::string> CallsNamed(std::string_view name) const {
        std::vector<std::string> calls;
        for (const auto& call : service.CallLog().Calls())
            if (call.name == name) calls.push_back(call.ToText());
        return calls;
    }
};

}  // namespace

TEST_F(LocalNotificationServiceTest, AFreshDeviceHasNothingAndThePermissionNotDetermined) {
    EXPECT_EQ(service.Permission(), LocalNotificationPermission::NotDetermined);
    EXPECT_THAT(service.Scheduled(), IsEmpty());
    EXPECT_EQ(service.LargestId(), 0);
    // Reading from a fresh device must not create the file; only a change does.
    EXPECT_FALSE(FileSystem::FileExists(StateFile()));
}

TEST_F(LocalNotificationServiceTest, TheScheduleThePermissionAndTheTrayOutliveAResetOfTheService) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    service.RegisterChannel(Channel("rewards", LocalNotificationImportance::High));
    service.Schedule(Note(7, 3), LocalNotificationTrigger::At(LocalToday(19), true));
    service.Schedule(Note(9), LocalNotificationTrigger::After(30, false));
    service.Schedule(Note(4), LocalNotificationTrigger::After(5, false));
    AdvanceAndStep(TimeSpan::FromSeconds(6));
    ASSERT_THAT(ShownIds(), ElementsAre(4));
    // Taken after id 4 has fired, so it holds ids 7 and 9 in the order they were scheduled.
    const auto before = service.Scheduled();

    service.Reset();  // the next run on the same device

    // The first use after the reset, which is where the file is read back.
    EXPECT_EQ(service.Permission(), LocalNotificationPermission::Allowed);
    EXPECT_THAT(ShownIds(), ElementsAre(4));
    EXPECT_EQ(service.LargestId(), 9);
    ASSERT_EQ(service.Channels().size(), 2u);
    EXPECT_EQ(service.Channels()[1].importance, LocalNotificationImportance::High);
    const auto after = service.Scheduled();
    ASSERT_EQ(after.size(), 2u);
    // The due time must come back as stored. Id 9 stays due 30 seconds after it was scheduled;
    // counting the interval anew from the moment of loading would shift it by the 6 seconds
    // already passed.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].record, before[i].record);
        EXPECT_EQ(after[i].trigger, before[i].trigger);
        EXPECT_EQ(after[i].nextFireUtc, before[i].nextFireUtc);
    }
    // 19:00 local is 17:00 UTC.
    EXPECT_EQ(after[0].nextFireUtc, DateTime(2024, 3, 5, 17, 0, 0, DateTimeKind::Utc));
    // What was due while the game was away fires at the next start's first frame.
    AdvanceAndStep(TimeSpan::FromMinutes(1));
    EXPECT_THAT(ShownIds(), ElementsAre(4, 9));
}

TEST_F(LocalNotificationServiceTest, DueNotificationsAreShownAndRaisedOnlyWithThePermission) {
    Start();
    // A date trigger in the past is accepted and fires at the next frame.
    service.Schedule(Note(1, 2), LocalNotificationTrigger::At(LocalToday(13), false));  // 11:00 UTC: due
    service.Schedule(Note(2), LocalNotificationTrigger::After(60, true));
    StepFrame();
    AdvanceAndStep(TimeSpan::FromSeconds(61));
    // Without the permission nothing reaches the tray or the game; the repeating one moves on.
    EXPECT_THAT(ShownIds(), IsEmpty());
    EXPECT_THAT(received, IsEmpty());
    // Id 1 has left the schedule although it was dropped: a one-time notification is used up by
    // firing, whether or not it was shown.
    EXPECT_THAT(ScheduledIds(), ElementsAre(2));
    EXPECT_THAT(CallsNamed("NotificationDelivered"),
                ElementsAre("NotificationDelivered(id=1, title=\"Title 1\", body=\"Body\", data=\"d1\", "
                            "shown=false, received=false)",
                            "NotificationDelivered(id=2, title=\"Title 2\", body=\"Body\", data=\"d2\", "
                            "shown=false, received=false)"));

    service.SetPermission(LocalNotificationPermission::Allowed);
    service.Schedule(Note(3, 5), LocalNotificationTrigger::After(10, false));
    service.Schedule(Note(4, 1), LocalNotificationTrigger::At(LocalToday(15), false));
    AdvanceAndStep(TimeSpan::FromSeconds(60));
    // Firing follows the due times, not the order of scheduling. The clock moves from 12:01:01 to
    // 12:02:01 UTC; id 3 is due at 12:01:11 and id 2, scheduled first, at 12:02:00.
    EXPECT_THAT(received, ElementsAre(3, 2));
    EXPECT_THAT(ShownIds(), ElementsAre(3, 2));
    EXPECT_EQ(service.ApplicationBadge(), 5);  // the badge of the last one shown that has one

    // With the game gone, a due notification is shown only.
    service.SetReceivedListener({});
    AdvanceAndStep(TimeSpan::FromHours(2));
    EXPECT_THAT(received, ElementsAre(3, 2));
    EXPECT_THAT(ShownIds(), ElementsAre(3, 2, 4));  // the repeating one replaces its earlier entry
    // Id 4, due at 13:00 UTC, carries badge 1. Id 2 fires in the same frame but has no badge and
    // leaves the number alone.
    EXPECT_EQ(service.ApplicationBadge(), 1);
    service.CancelAllShown();
    EXPECT_THAT(ShownIds(), IsEmpty());
}

TEST_F(LocalNotificationServiceTest, WhatCameDueWhileTheApplicationWasClosedIsShownButNotRaisedInTheNextRun) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    service.Schedule(Note(1, 4), LocalNotificationTrigger::After(60, false));
    service.Schedule(Note(2), LocalNotificationTrigger::After(3600, true));
    service.Reset();  // the application closes
    // No frame is stepped here, since the application is closed; the two days are noticed only
    // when the next run reads the state.
    Clock::Advance(TimeSpan::FromDays(2));

    Start();  // the next run
    StepFrame();
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(ShownIds(), ElementsAre(1, 2));
    EXPECT_EQ(service.ApplicationBadge(), 4);
    EXPECT_THAT(ScheduledIds(), ElementsAre(2));
    // Two days after scheduling, now fell exactly on an hourly occurrence. That one counted as
    // missed and the next is strictly later, at 13:00 UTC, which this step reaches; it is raised
    // because the game is running.
    AdvanceAndStep(TimeSpan::FromHours(1));
    EXPECT_THAT(received, ElementsAre(2));
}

TEST_F(LocalNotificationServiceTest, OneThatDoesNotShowInTheForegroundIsOnlyRaisedWhileTheGameListens) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    service.Schedule(Note(1, 3, false), LocalNotificationTrigger::After(10, false));
    AdvanceAndStep(TimeSpan::FromSeconds(11));
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_THAT(ShownIds(), IsEmpty());
    // A notification that is raised without being shown does not bring its badge along.
    EXPECT_EQ(service.ApplicationBadge(), 0);

    service.SetReceivedListener({});
    service.Schedule(Note(2, 3, false), LocalNotificationTrigger::After(10, false));
    AdvanceAndStep(TimeSpan::FromSeconds(11));
    // Without a listener the foreground flag no longer holds it back, so it reaches the tray and
    // sets its badge.
    EXPECT_THAT(ShownIds(), ElementsAre(2));
    EXPECT_EQ(service.ApplicationBadge(), 3);
}

TEST_F(LocalNotificationServiceTest, ABatchWritesTheStateOnceAtItsEnd) {
    Start();
    ASSERT_TRUE(FileSystem::DeleteFile(StateFile()));
    service.Batch([&] {
        service.Schedule(Note(2), LocalNotificationTrigger::After(60, false));
        service.Schedule(Note(1), LocalNotificationTrigger::After(90, false));
        service.CancelAllShown();
        // Checked inside the batch, after two real changes, to prove that neither of them wrote.
        EXPECT_FALSE(FileSystem::FileExists(StateFile()));
    });
    // Batching defers the write, not the call log. The count is taken before the reset, which
    // clears the log.
    EXPECT_EQ(CallsNamed("Schedule").size(), 2u);
    service.Reset();
    // The ids can only come from the file now, so the single write at the end held both changes,
    // in order. This call also loads the state, so the file can be deleted below without losing
    // the schedule.
    EXPECT_THAT(ScheduledIds(), ElementsAre(2, 1));

    // A batch that changes nothing writes nothing.
    ASSERT_TRUE(FileSystem::DeleteFile(StateFile()));
    service.Batch([&] { service.CancelAllShown(); });
    EXPECT_FALSE(FileSystem::FileExists(StateFile()));
}

TEST_F(LocalNotificationServiceTest, ARepeatingNotificationMissedForDaysFiresOnceAndMovesPastNow) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    service.Schedule(Note(1), LocalNotificationTrigger::At(LocalToday(19), true));
    service.Schedule(Note(2), LocalNotificationTrigger::After(3600, true));
    AdvanceAndStep(TimeSpan::FromDays(3) + TimeSpan::FromMinutes(30));  // 2024-03-08 14:30 local
    // In 72.5 hours id 2 came due 72 times and id 1 three times, yet each is raised once. Id 2
    // comes first because its earliest missed time, 13:00 UTC, precedes 17:00 UTC.
    EXPECT_THAT(received, ElementsAre(2, 1));
    const auto scheduled = service.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The daily one keeps its wall-clock time: now is 14:30 local, so 19:00 local of the same day
    // is next.
    EXPECT_EQ(scheduled[0].nextFireUtc, DateTime(2024, 3, 8, 17, 0, 0, DateTimeKind::Utc));
    // The hourly one stays on the grid counted from its scheduling at 12:00 UTC, so it is next due
    // at 13:00 and not an hour after the late firing at 12:30.
    EXPECT_EQ(scheduled[1].nextFireUtc, DateTime(2024, 3, 8, 13, 0, 0, DateTimeKind::Utc));
    // Lands exactly on 13:00 UTC; a due time equal to now already counts as due.
    AdvanceAndStep(TimeSpan::FromMinutes(30));
    EXPECT_THAT(received, ElementsAre(2, 1, 2));
}

TEST_F(LocalNotificationServiceTest, CancellingRemovesFromTheScheduleAndTheTray) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    for (int32_t id : {1, 2, 3}) service.Schedule(Note(id), LocalNotificationTrigger::After(id, false));
    service.Schedule(Note(5), LocalNotificationTrigger::After(100, false));
    // Moves id 2 from 2 to 100 seconds, so it is missing from the tray after the 10 seconds below.
    service.Schedule(Note(2), LocalNotificationTrigger::After(100, false));  // the same id replaces
    AdvanceAndStep(TimeSpan::FromSeconds(10));
    EXPECT_THAT(ShownIds(), ElementsAre(1, 3));
    service.CancelShown(1);
    EXPECT_THAT(ShownIds(), ElementsAre(3));
    service.CancelScheduled(5);
    EXPECT_THAT(ScheduledIds(), ElementsAre(2));
    service.CancelAllScheduled();
    // Passes the 100 seconds id 2 was waiting for; had the cancel failed, it would join id 3 in
    // the tray.
    AdvanceAndStep(TimeSpan::FromSeconds(200));
    EXPECT_THAT(ShownIds(), ElementsAre(3));
}

TEST_F(LocalNotificationServiceTest, TheFileIsWrittenOnlyWhenTheStateChanges) {
    Start();
    ASSERT_TRUE(FileSystem::FileExists(StateFile()));  // the default channel
    ASSERT_TRUE(FileSystem::DeleteFile(StateFile()));
    // Each call up to the frame leaves the state as it was: an empty schedule, an unknown id, an
    // empty tray, a badge already 0 and a channel equal to the registered one.
    service.CancelAllScheduled();
    service.CancelScheduled(3);
    service.CancelAllShown();
    service.SetApplicationBadge(0);
    service.Initialize(15, Channel("default_channel"));
    StepFrame();
    EXPECT_FALSE(FileSystem::FileExists(StateFile()));
    service.Schedule(Note(1), LocalNotificationTrigger::After(60, false));
    EXPECT_TRUE(FileSystem::FileExists(StateFile()));
}

TEST_F(LocalNotificationServiceTest,
       ADamagedStateFileStartsEmptyWithAnErrorLineAndIsWrittenAnewAtTheNextChange) {
    // The texts fail at different depths: broken syntax, an array in place of the object, missing
    // members, and a record whose id is a string.
    const std::vector<std::string> damaged{"{ not json", "[]", R"({"permission": "Allowed"})",
                                           R"({"permission": "Allowed", "badge": 0, "channels": [],
                                               "scheduled": [{"record": {"id": "x"}}], "shown": []})"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FileSystem::CreateDirectory(StateFile().parent_path()));
        ASSERT_TRUE(FileSystem::WriteAllText(StateFile(), text));
        // Drops what is in memory so that the next use reads the damaged text. Reading is deferred
        // to that use, so the log can still be cleared before the error line appears.
        service.Reset();
        log.Clear();
        // Two of the texts say "Allowed", so this also proves that nothing is taken over from a
        // file that fails further on.
        EXPECT_EQ(service.Permission(), LocalNotificationPermission::NotDetermined);
        EXPECT_THAT(service.Scheduled(), IsEmpty());
        EXPECT_TRUE(log.Contains(LogChannel::Error, "the notification state"));

        service.Schedule(Note(1), LocalNotificationTrigger::After(60, false));
        const auto rewritten = FileSystem::ReadAllText(StateFile());
        ASSERT_TRUE(rewritten);
        service.Reset();
        log.Clear();
        // Loading the rewritten file without an error line shows that the change replaced the
        // damaged text with a complete state.
        EXPECT_THAT(ScheduledIds(), ElementsAre(1));
        EXPECT_FALSE(log.Contains(LogChannel::Error, "the notification state"));
    }
}

TEST_F(LocalNotificationServiceTest, ThePermissionRequestTakesThePlayersAnswer) {
    struct Case {
        LocalNotificationPermissionAnswer answer;
        LocalNotificationPermission permission;
        int dialogsOnASecondRequest;  // dialogs shown by both requests together
    };
    // Only a plain denial lets the system ask again, hence two dialogs for Deny; an allowed or
    // finally denied permission is answered without one.
    const Case cases[] = {
        {LocalNotificationPermissionAnswer::Allow, LocalNotificationPermission::Allowed, 1},
        {LocalNotificationPermissionAnswer::Deny, LocalNotificationPermission::Denied, 2},
        {LocalNotificationPermissionAnswer::DenyForGood, LocalNotificationPermission::DeniedForGood, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.answer));
        // The permission of the previous case would otherwise be read back from the file. The
        // result is ignored because the first case may have no file to delete.
        static_cast<void>(FileSystem::DeleteFile(StateFile()));  // a fresh device
        service.Reset();
        std::vector<LocalNotificationPermission> answers;
        service.SetPermissionAnswer(c.answer);
        service.RequestPermission([&](LocalNotificationPermission p) { answers.push_back(p); });
        // The permission changes as soon as the dialog opens; the answer arrives with the next
        // frame, as no latency is set here.
        EXPECT_EQ(service.Permission(), LocalNotificationPermission::RequestPending);
        StepFrame();
        EXPECT_THAT(answers, ElementsAre(c.permission));
        EXPECT_EQ(service.Permission(), c.permission);
        EXPECT_THAT(CallsNamed("PermissionAnswered"),
                    ElementsAre("PermissionAnswered(\"" + ToString(c.permission) + "\")"));
        service.RequestPermission([&](LocalNotificationPermission p) { answers.push_back(p); });
        StepFrame();
        EXPECT_EQ(service.DialogsShown(), c.dialogsOnASecondRequest);
        // The second request is answered too, even when no dialog was shown for it.
        EXPECT_EQ(answers.size(), 2u);
    }
}

TEST_F(LocalNotificationServiceTest, APendingDialogWaitsForTheNextAnswer) {
    service.SetLatency(0.5);
    service.SetPermissionAnswer(LocalNotificationPermissionAnswer::Pending);
    std::vector<LocalNotificationPermission> answers;
    service.RequestPermission([&](LocalNotificationPermission p) { answers.push_back(p); });
    service.RequestPermission(
        [&](LocalNotificationPermission p) { answers.push_back(p); });  // joins the open one
    // Four times the latency, so the missing answer is due to the dialog being left open and not
    // to the delay.
    StepSeconds(2);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(service.Permission(), LocalNotificationPermission::RequestPending);
    service.SetPermissionAnswer(LocalNotificationPermissionAnswer::Allow);
    StepSeconds(0.2f);
    EXPECT_THAT(answers, IsEmpty());  // the latency
    // The latency counts from the moment the answer was steered: 0.2 seconds were too few, 0.6 in
    // total pass the 0.5. Both waiting callbacks get the one answer.
    StepSeconds(0.4f);
    EXPECT_THAT(answers,
                ElementsAre(LocalNotificationPermission::Allowed, LocalNotificationPermission::Allowed));
    EXPECT_EQ(service.DialogsShown(), 1);
}

TEST_F(LocalNotificationServiceTest, AnOpenDialogTakesOnlyTheLatestAnswer) {
    service.SetLatency(0.5);
    service.SetPermissionAnswer(LocalNotificationPermissionAnswer::Deny);
    std::vector<LocalNotificationPermission> answers;
    service.RequestPermission([&](LocalNotificationPermission p) { answers.push_back(p); });
    service.SetPermissionAnswer(LocalNotificationPermissionAnswer::Allow);  // while Deny is on its way
    // Long enough for both answers to arrive. The overtaken Deny must neither close the dialog nor
    // be recorded, hence the single logged answer below.
    StepSeconds(1);
    EXPECT_THAT(answers, ElementsAre(LocalNotificationPermission::Allowed));
    EXPECT_EQ(service.Permission(), LocalNotificationPermission::Allowed);
    EXPECT_EQ(CallsNamed("PermissionAnswered").size(), 1u);
}

TEST_F(LocalNotificationServiceTest, OpeningAShownNotificationMakesItTheLastRespondedToOfThisRun) {
    Start();
    service.SetPermission(LocalNotificationPermission::Allowed);
    std::vector<std::optional<LocalNotificationShown>> answers;
    // Each call adds one entry to the answers: before anything was opened, after opening id 6, and
    // in the next run.
    const auto ask = [&] {
        service.RequestLastRespondedNotification([&](const auto& record) { answers.push_back(record); });
        StepFrame();
    };
    ask();
    service.Schedule(Note(6), LocalNotificationTrigger::After(1, false));
    AdvanceAndStep(TimeSpan::FromSeconds(2));
    // An id that is not in the tray is refused.
    EXPECT_FALSE(service.OpenShownNotification(7));
    EXPECT_TRUE(service.OpenShownNotification(6));
    EXPECT_THAT(ShownIds(), IsEmpty());
    ask();
    service.Reset();  // the next run, opened from the icon
    ask();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].has_value());
    ASSERT_TRUE(answers[1].has_value());
    EXPECT_EQ(answers[1]->record, Note(6));
    // The time shown is that of the frame that fired it, 2 seconds in, not the due time 1 second
    // in.
    EXPECT_EQ(answers[1]->shownUtc, FakeNowUtc().AddSeconds(2));
    // The responded-to notification is not part of the stored state, so a reset forgets it.
    EXPECT_FALSE(answers[2].has_value());
}

}  // namespace Engine
