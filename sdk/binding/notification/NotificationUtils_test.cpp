/*
 * Checks the time-of-day arithmetic and the rules for remote notification values against a fake
 * clock. The fixture fixes local time at 15:30, so each expected date follows from whether its
 * time lies before or after that moment. The remote value tests write to the static fields of
 * NotificationRemoteConfigs and then read the corrected values and the log.
 */
#include "sdk/binding/notification/NotificationUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/StaticClass.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "sdk/core/remoteconfig/RemoteValueRule.h"

namespace SDKBinding::Notification {
namespace {

using Engine::DateTime;

// Local time 2024-03-05 15:30 (UTC+2).
class NotificationUtilsTest : public Engine::Testing::EngineTest {
protected:
    // The engine's own set-up comes first, then the clock: 13:30 UTC with an offset of two hours
    // reads as 15:30 local time.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Clock::SetFake(DateTime(2024, 3, 5, 13, 30, 0, Engine::DateTimeKind::Utc),
                               Engine::TimeSpan::FromHours(2));
        Engine::EnsureRegistered<NotificationRemoteConfigs>();
    }
};

// Each row gives the date today and the next one. "ab:45" keeps its minutes and becomes 00:45,
// which has passed at 15:30, so its next date is 6 March; "18:xy" becomes 18:00 and stays on 5
// March.
TEST_F(NotificationUtilsTest, ReadsTheTimeOfDayTodayCountingUnreadablePartsAsZero) {
    struct Case {
        const char* text;
        DateTime today;
        DateTime next;
    };
    const Case cases[] = {
        {"19:00", DateTime(2024, 3, 5, 19, 0, 0), DateTime(2024, 3, 5, 19, 0, 0)},
        {"15:30", DateTime(2024, 3, 5, 15, 30, 0), DateTime(2024, 3, 5, 15, 30, 0)},  // now: not passed
        {"10:05", DateTime(2024, 3, 5, 10, 5, 0), DateTime(2024, 3, 6, 10, 5, 0)},
        {"7", DateTime(2024, 3, 5, 7, 0, 0), DateTime(2024, 3, 6, 7, 0, 0)},
        {"ab:45", DateTime(2024, 3, 5, 0, 45, 0), DateTime(2024, 3, 6, 0, 45, 0)},
        {"18:xy", DateTime(2024, 3, 5, 18, 0, 0), DateTime(2024, 3, 5, 18, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NotificationUtils::GetDateTimeFromTimeOfDay(c.text), c.today);
        EXPECT_EQ(NotificationUtils::GetNextAvailableNotificationDate(c.text), c.next);
    }
}

TEST_F(NotificationUtilsTest, BadRemoteTimesTakeTheirDefaultWithAnErrorLine) {
    // Four ways to fail: hour too high, text too short, letters in place of digits, minute too
    // high. "23:59" is the latest valid time and must stay as it is.
    NotificationRemoteConfigs::ReminderNotificationTime = "25:00";
    NotificationRemoteConfigs::DailyRewardNotificationTime = "19";
    NotificationRemoteConfigs::PiggyBankNotificationTime = "ab:cd";
    NotificationRemoteConfigs::TournamentJoinableNotificationTime = "12:60";
    NotificationRemoteConfigs::ProgEventNotificationTime = "23:59";
    NotificationRemoteConfigs::ResetInvalidTimesOfDay();

    EXPECT_EQ(NotificationRemoteConfigs::ReminderNotificationTime.Get(), "19:00");
    EXPECT_EQ(NotificationRemoteConfigs::DailyRewardNotificationTime.Get(), "10:00");
    EXPECT_EQ(NotificationRemoteConfigs::PiggyBankNotificationTime.Get(), "15:00");
    EXPECT_EQ(NotificationRemoteConfigs::TournamentJoinableNotificationTime.Get(), "15:00");
    EXPECT_EQ(NotificationRemoteConfigs::ProgEventNotificationTime.Get(), "23:59");
    // One error line for each of the four replaced values; the valid one adds none.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "ReminderNotificationTime \"25:00\" is not a time of day HH:mm, using 19:00"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "PiggyBankNotificationTime \"ab:cd\""));
}

// A year of daily notifications ahead and a year between permission asks are plausible remote values.
TEST_F(NotificationUtilsTest, RemoteCountsAndIntervalsTakeAYear) {
    using Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteValueRule;
    // The interval is in hours, so its year is 365 * 24 = 8760.
    const struct {
        const char* key;
        int year;
    } cases[] = {
        {"ReminderNotificationDayCount", 365},
        {"DailyRewardNotificationDayCount", 365},
        {"PiggyBankNotificationDayCount", 365},
        {"TournamentJoinableNotificationDayCount", 365},
        {"NotificationPermissionRequestIntervalHours", 8760},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto* field = NotificationRemoteConfigs::Descriptor().FindByKey(c.key);
        // Ends the test here for an unknown key, since the lines below dereference the field.
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(RemoteValueRule::Admits(*field, Engine::Json(c.year)));
        EXPECT_FALSE(RemoteValueRule::Admits(*field, Engine::Json(-1)));
    }
}

}  // namespace
}  // namespace SDKBinding::Notification
