/*
 * Checks which notifications are scheduled when the game loses focus, and for when. A test sets
 * the remote switches, the feature managers and the local time, then calls LoseFocus; the
 * notification manager reacts, and the recording device keeps what it was handed for comparison.
 * The device's list grows over several focus losses, so tests that loop over cases clear it
 * between them. Those cases share one fixture, and what one case sets stays set for the next.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/save/GlobalSaveData.h"
#include "engine/time/DateTime.h"
#include "features/tournament/TournamentState.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/binding/notification/NotificationTestFixture.h"

namespace SDKBinding::Notification::Testing {
namespace {

using Engine::DateTime;
using GameSystem::Items::PlayerHealth;
using GameSystem::Items::PlayerHealthRemoteConfigs;
using GameSystem::SaveSystem::GlobalSaveData;

using ProvidersTest = NotificationTest;

// Leaving at 15:30 is 210 minutes before 19:00, above the minimum of 180, so today counts: 14
// reminders from the 5th. At 16:30 only 150 minutes are left, and at 20:00 the time has passed, so
// both start on the 6th with 13. The last reminder falls on the 18th in all three cases.
TEST_F(ProvidersTest, TheReminderComesAtNineteenTodayOnlyWhenLeftThreeHoursBefore) {
    struct Case {
        int hour;
        int minute;
        int firstDay;
        int count;
    };
    for (const Case& c : {Case{15, 30, 5, 14}, Case{16, 30, 6, 13}, Case{20, 0, 6, 13}}) {
        SCOPED_TRACE(testing::Message() << "left at " << c.hour << ":" << c.minute);
        // The device's cancel-all does not empty this list, so without clearing it the reminders
        // of the previous case would be counted again.
        Device().sent.clear();
        SetLocalNow(Local(5, c.hour, c.minute));
        LoseFocus();
        EXPECT_EQ(TimesOf("ReminderNotification"), Daily(c.firstDay, 19, 0, c.count));
        // Stops here when nothing was sent, because front() of an empty list is undefined.
        ASSERT_FALSE(Sent().empty());
        const auto& first = Sent().front();
        EXPECT_EQ(first.title, "Hidden treasures await!");
        EXPECT_EQ(first.body, "New hidden objects are waiting to be found!");
        EXPECT_EQ(first.priority, 10);
        EXPECT_EQ(first.channelId, "");
        EXPECT_FALSE(first.repeated);
        EXPECT_FALSE(first.showInForeground);
    }
    // The date is written month first: this is the reminder of 6 March, which each of the three
    // cases schedules.
    EXPECT_TRUE(log.Contains("Notification is set at 03/06/2024 19:00:00 with text (New hidden objects"));
}

TEST_F(ProvidersTest, EachFocusLossCancelsAllFirstAndOnlyWhileTheGameSwitchIsOn) {
    LoseFocus();
    ASSERT_FALSE(Device().calls.empty());
    EXPECT_EQ(Device().calls.front(), "cancel all");
    EXPECT_TRUE(
        log.Contains("****************** Arranging Notification On Game Paused ! ******************"));
    // A cancel-all and a sent notification each add an entry, so an unchanged count shows that
    // neither happened.
    const size_t calls = Device().calls.size();
    GainFocus();
    EXPECT_EQ(Device().calls.size(), calls);

    // As a saved record with the switch off reads.
    GlobalSaveData::Descriptor().FindByKey("isNotificationEnabled")->FromJson(false);
    // Makes sure the switch really is off; otherwise the check after it would not be testing the
    // switch.
    ASSERT_FALSE(GlobalSaveData::IsNotificationEnabled());
    LoseFocus();
    EXPECT_EQ(Device().calls.size(), calls);
}

// Every provider on: their notifications come in the providers' order, each with its priority.
TEST_F(ProvidersTest, TheProvidersScheduleInTheirOrderWithTheirPriorities) {
    // The reminder is not switched on here, because its switch is on by default. The other
    // providers are off by default or need their feature to be unlocked or given a state first.
    PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
    GlobalSaveData::Health = PlayerHealth(1);
    GlobalSaveData::Health->PlayerHealthLastGained = Local(5, 15, 29);
    NotificationRemoteConfigs::IsWheelNotificationActive = true;
    wheel->SetUnlocked(true);
    wheel->SetNextFreeSpinDate(Local(5, 18, 0));
    NotificationRemoteConfigs::IsDailyRewardNotificationActive = true;
    dailyReward->SetUnlocked(true);
    NotificationRemoteConfigs::IsPiggyBankNotificationActive = true;
    piggyBank->SetUnlocked(true);
    piggyBank->SetClaimable(true);
    NotificationRemoteConfigs::IsTournamentJoinableNotificationActive = true;
    tournament->SetUnlocked(true);
    tournament->SetState(GameSystem::Enum::TournamentState::NotStarted);
    NotificationRemoteConfigs::IsProgEventNotificationActive = true;
    progressiveEvent->SetEvent(Local(9, 10, 0), false);
    LoseFocus();

    std::vector<std::string> order;
    std::vector<int32_t> priorities;
    for (const auto& sent : Sent()) {
        // Folds a daily series into one entry. Only neighbours are compared, so a series broken up
        // by another provider would show up twice and fail the order check. The priority kept is
        // that of the first notification in the run.
        if (!order.empty() && order.back() == sent.data) continue;
        order.push_back(sent.data);
        priorities.push_back(sent.priority);
    }
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "HealthNotification", "WheelNotification", "ReminderNotification",
                         "DailyRewardNotification", "PiggyBankNotification", "TournamentJoinableNotification",
                         "ProgressiveEventNotification", "ProgressiveEventLastDayNotification"}));
    // In the same positions as the names above. The order of scheduling is not the order of
    // priority: the tournament has the highest, 15, and comes sixth.
    EXPECT_EQ(priorities, (std::vector<int32_t>{10, 12, 10, 8, 6, 15, 7, 7}));
    EXPECT_EQ(TimesOf("WheelNotification"), std::vector<DateTime>{Local(5, 18, 0)});
    // 10:00 and 15:00 have passed at 15:30: from tomorrow.
    EXPECT_EQ(TimesOf("DailyRewardNotification"), Daily(6, 10, 0, 14));
    // These daily series keep all 14 days when they start tomorrow, so they end on the 19th,
    // whereas the reminder loses the day it skips.
    EXPECT_EQ(TimesOf("PiggyBankNotification"), Daily(6, 15, 0, 14));
    EXPECT_EQ(TimesOf("TournamentJoinableNotification"), Daily(6, 15, 0, 14));
    // The first entry is the lives notification, as the order above shows.
    EXPECT_EQ(Sent()[0].body, "Your lives are full again. Come back and play!");
}

// Each gated provider with the one condition that stops it.
TEST_F(ProvidersTest, AProviderSchedulesNothingWhileItsFeatureDoesNotAllowIt) {
    // The name labels a failure, the data picks out the notifications to look for, and setUp
    // changes the state just before the focus is lost.
    struct Case {
        const char* name;
        const char* data;
        std::function<void()> setUp;
    };
    const auto wheelOn = [this] {
        NotificationRemoteConfigs::IsWheelNotificationActive = true;
        wheel->SetUnlocked(true);
    };
    const auto tournamentOn = [this](GameSystem::Enum::TournamentState state) {
        NotificationRemoteConfigs::IsTournamentJoinableNotificationActive = true;
        tournament->SetUnlocked(true);
        tournament->SetState(state);
    };
    // The order matters, as nothing is put back between cases. "The wheel is locked" does not turn
    // the wheel's switch on: it relies on the case before it having done so, and changes only the
    // lock. A case moved or run alone may therefore pass for another reason than its name says.
    const Case cases[] = {
        {"lives 3 with the minimum 2", "HealthNotification",
         [] {
             // Three lives are above the default limit of 2, so the lives notification is held
             // back although the feature is active.
             PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
             GlobalSaveData::Health = PlayerHealth(3);
         }},
        {"unlimited lives outlast the refill", "HealthNotification",
         [] {
             PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
             GlobalSaveData::Health = PlayerHealth(1);
             // At 60 s a life the four missing lives are back at 15:34, while the unlimited lives
             // last until 15:40.
             GlobalSaveData::Health->PlayerHealthLastGained = Local(5, 15, 30);
             GlobalSaveData::Health->AddInfiniteMinutes(10, nullptr);
         }},
        {"the free spin is due now", "WheelNotification",
         [this, wheelOn] {
             wheelOn();
             // Exactly the current local time: a spin that is due now counts as already available,
             // not as still to come.
             wheel->SetNextFreeSpinDate(Local(5, 15, 30));
         }},
        {"the wheel is locked", "WheelNotification",
         [this] {
             wheel->SetUnlocked(false);
             wheel->SetNextFreeSpinDate(Local(5, 18, 0));
         }},
        {"the daily reward is locked", "DailyRewardNotification",
         [] { NotificationRemoteConfigs::IsDailyRewardNotificationActive = true; }},
        {"the piggy bank is not claimable", "PiggyBankNotification",
         [this] {
             NotificationRemoteConfigs::IsPiggyBankNotificationActive = true;
             // Unlocked but never made claimable, so the claimable condition alone stops it.
             piggyBank->SetUnlocked(true);
         }},
        {"the tournament runs", "TournamentJoinableNotification",
         [tournamentOn] { tournamentOn(GameSystem::Enum::TournamentState::OnGoing); }},
        {"the tournament is finished", "TournamentJoinableNotification",
         [tournamentOn] { tournamentOn(GameSystem::Enum::TournamentState::Finished); }},
        {"the event is completed", "ProgressiveEventNotification",
         [this] {
             NotificationRemoteConfigs::IsProgEventNotificationActive = true;
             // The end on the 9th is still ahead, so it is the completed flag that stops the
             // notifications.
             progressiveEvent->SetEvent(Local(9, 10, 0), true);
         }},
        {"the reminder is off", "ReminderNotification",
         [] { NotificationRemoteConfigs::IsReminderNotificationActive = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        LoseFocus();
        // Only the case's own notification must be missing; others, such as the reminder, may well
        // be scheduled by the same focus loss.
        EXPECT_TRUE(TimesOf(c.data).empty());
        // The event has a second notification with its own data, which has to stay away too when
        // the event is completed. In the other cases no event is set.
        EXPECT_TRUE(TimesOf("ProgressiveEventLastDayNotification").empty());
        Device().sent.clear();
    }
}

TEST_F(ProvidersTest, TheLivesNotificationComesWhenTheLastLifeIsBack) {
    PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
    GlobalSaveData::SetIsGameplayFinished(true);
    // 20 s to the next life, then three more of 60 s; unlimited lives end sooner.
    GlobalSaveData::Health = PlayerHealth(1);
    // The last life was gained at 15:29:20, so the lives are full at 15:33:20, 200 s from now. The
    // two unlimited minutes end at 15:32 and so do not hold the notification back, unlike the ten
    // minutes in the test above.
    GlobalSaveData::Health->PlayerHealthLastGained = Local(5, 15, 30).AddSeconds(-40);
    GlobalSaveData::Health->AddInfiniteMinutes(2, nullptr);
    LoseFocus();
    EXPECT_EQ(TimesOf("HealthNotification"), std::vector<DateTime>{Local(5, 15, 30).AddSeconds(200)});
}

// The event ends on the 7th at 10:00; left on the 5th at 11:00 with the time 12:00.
TEST_F(ProvidersTest, TheProgressiveEventNotifiesDailyUntilItsLastDayThenOnTheLastDay) {
    NotificationRemoteConfigs::IsProgEventNotificationActive = true;
    progressiveEvent->SetEvent(Local(7, 10, 0), false);
    SetLocalNow(Local(5, 11, 0));
    LoseFocus();
    // 12:00 is still ahead on the 5th, so today counts. On the 7th the event ends two hours before
    // 12:00, which makes the 6th the last day and leaves the 5th as the only ordinary one.
    EXPECT_EQ(TimesOf("ProgressiveEventNotification"), std::vector<DateTime>{Local(5, 12, 0)});
    EXPECT_EQ(TimesOf("ProgressiveEventLastDayNotification"), std::vector<DateTime>{Local(6, 12, 0)});
    // The last-day notification is sent after the daily one, and the event's provider runs last,
    // so it closes the list.
    EXPECT_EQ(Sent().back().body, "Last day of the event! Collect your rewards before it ends.");
}

// A provider that throws, a standard exception or not, is logged and the later ones still schedule;
// the progressive event's two parts fail apart.
TEST_F(ProvidersTest, AFailingProviderIsLoggedAndTheLaterOnesStillRun) {
    // Each case names the error line it expects and a later notification, with its count, that
    // must come in spite of the failure.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* error;
        const char* laterData;
        size_t laterCount;
    };
    const Case cases[] = {
        {"a damaged lives record (last life gained at the end of time)",
         [] {
             PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
             GlobalSaveData::Health = PlayerHealth(0);
             // Any refill time added to this value lies beyond what a DateTime can hold. Only the
             // start of the log line is expected, since the rest depends on the exception.
             GlobalSaveData::Health->PlayerHealthLastGained = DateTime::MaxValue;
         },
         "The max_health_refilled notifications failed", "ReminderNotification", 14},
        {"the device throws an int for the wheel",
         [this] {
             NotificationRemoteConfigs::IsWheelNotificationActive = true;
             wheel->SetUnlocked(true);
             wheel->SetNextFreeSpinDate(Local(5, 18, 0));
             // Makes the device throw on this notification alone. The next case overwrites the
             // name, so the wheel, still switched on, no longer fails there.
             Device().throwsIntFor = "WheelNotification";
         },
         "The wheel notifications failed: unknown error", "ReminderNotification", 14},
        {"the device throws an int for the event's daily notification",
         [this] {
             NotificationRemoteConfigs::IsProgEventNotificationActive = true;
             progressiveEvent->SetEvent(Local(9, 10, 0), false);
             // The daily part fails on its first send; the single last-day notification must still
             // arrive.
             Device().throwsIntFor = "ProgressiveEventNotification";
         },
         "Progressive event notifications: unknown error", "ProgressiveEventLastDayNotification", 1},
    };
    // The damaged lives record stays in place for all the cases, so the lives provider can fail
    // again in the later ones. That does no harm, since each case looks only for its own message
    // and its own later notification.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        LoseFocus();
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.error));
        EXPECT_EQ(TimesOf(c.laterData).size(), c.laterCount);
        Device().sent.clear();
        // Cleared so that an error line from this case cannot satisfy the next one.
        log.Clear();
    }
}

}  // namespace
}  // namespace SDKBinding::Notification::Testing
