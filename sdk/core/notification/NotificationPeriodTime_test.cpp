#include "sdk/core/notification/NotificationPeriodTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core::Notification {

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using NotificationPeriodTimeTest = Engine::Testing::EngineTest;

TimeSpan HoursMinutes(int hours, int minutes) {
    return TimeSpan::FromMinutes(hours * 60 + minutes);
}

TEST_F(NotificationPeriodTimeTest, QuietHoursHoldTheTimeUntilDeliveryStartsAgain) {
    const NotificationPeriodTime defaults;
    NotificationPeriodTime overnight;
    overnight.endHour = "2200";
    overnight.startHour = "0700";
    struct Case {
        const char* name;
        const NotificationPeriodTime& period;
        int hour;
        int minute;
        bool inside;
        TimeSpan wait;
    };
    const Case cases[] = {
        {"00:59 before the window", defaults, 0, 59, false, TimeSpan::Zero},
        {"01:00 opens it", defaults, 1, 0, true, HoursMinutes(7, 0)},
        {"03:30", defaults, 3, 30, true, HoursMinutes(4, 30)},
        {"08:00 closes it", defaults, 8, 0, true, TimeSpan::Zero},
        {"08:01 after it", defaults, 8, 1, false, TimeSpan::Zero},
        // A window across midnight: the evening of the day and the night after the evening before.
        {"21:59 before the evening", overnight, 21, 59, false, TimeSpan::Zero},
        {"22:00 opens the evening", overnight, 22, 0, true, HoursMinutes(9, 0)},
        {"23:00 waits for 07:00 the next day", overnight, 23, 0, true, HoursMinutes(8, 0)},
        {"02:00 waits for 07:00 the same day", overnight, 2, 0, true, HoursMinutes(5, 0)},
        {"07:00 closes the night", overnight, 7, 0, true, TimeSpan::Zero},
        {"12:00 in the day", overnight, 12, 0, false, TimeSpan::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime time(2025, 3, 3, c.hour, c.minute, 0, Engine::DateTimeKind::Local);
        TimeSpan wait = TimeSpan::FromHours(99);
        EXPECT_EQ(c.period.IsInsideRestrictTime(time, wait), c.inside);
        EXPECT_EQ(wait, c.wait);
        if (c.inside) {
            EXPECT_EQ((time + wait).TimeOfDay(), NotificationPeriodTime::ParseHour(c.period.startHour));
        }
    }
}

TEST_F(NotificationPeriodTimeTest, AnHourTextThatDoesNotParseHoldsNothingBack) {
    for (const char* text : {"25:00", "19", "ab:cd", "2500", "0160", "", "01000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(NotificationPeriodTime::ParseHour(text).has_value());
        for (bool atEnd : {true, false}) {
            NotificationPeriodTime period;
            (atEnd ? period.endHour : period.startHour) = text;
            TimeSpan wait = TimeSpan::FromHours(1);
            EXPECT_FALSE(period.IsInsideRestrictTime(DateTime(2025, 3, 3, 3, 0, 0), wait));
            EXPECT_EQ(wait, TimeSpan::Zero);
        }
    }
    EXPECT_EQ(NotificationPeriodTime::ParseHour("2359"), HoursMinutes(23, 59));
}

TEST_F(NotificationPeriodTimeTest, TheRandomDelayIsUniformUpToTheHoursInWholeSeconds) {
    NotificationPeriodTime period;  // 2 h
    Engine::Random::ScriptValues({0.0f, 1.0f, 0.5f, 0.00013f});
    EXPECT_EQ(period.GetAddRandomSeconds(), TimeSpan::Zero);
    EXPECT_EQ(period.GetAddRandomSeconds(), TimeSpan::FromHours(2));
    EXPECT_EQ(period.GetAddRandomSeconds(), TimeSpan::FromHours(1));
    EXPECT_EQ(period.GetAddRandomSeconds(), TimeSpan::Zero);  // 0.936 s cut to 0
    const uint64_t draws = Engine::Random::DrawCount();
    for (float hours : {0.0f, -1.0f, std::nanf("")}) {
        period.addMaxHours = hours;
        EXPECT_EQ(period.GetAddRandomSeconds(), TimeSpan::Zero);
    }
    EXPECT_EQ(Engine::Random::DrawCount(), draws);
}

}  // namespace

}  // namespace Kelmwick::DaduzidozURE::Core::Notification
