/*
 * Tests the day clock against a fake device clock. SetLocalNow fixes the local time and zone, and
 * Live moves the clock and the frames together, so that waits and date comparisons agree. A
 * listener counts the Midnight signals, which is how the timer and focus tests see their result.
 * The remaining tests call the static calendar helpers directly.
 */
#include "core/time/TimeManagerHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Common {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using GameSystem::SaveSystem::GlobalSaveData;

class TimeManagerHelperTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Vantor::Utils::Signals::Get<::Common::Midnight>().AddListener([this] { ++midnights_; });
    }
    // The device clock at a local time of a zone `offsetHours` from UTC.
    static void SetLocalNow(DateTime local, double offsetHours = 0) {
        // The fake clock takes UTC and an offset: 23:00 in a zone 5 hours behind becomes 04:00 UTC
        // on the next day. The Local kind is dropped because the difference is no longer a local
        // time.
        Engine::Clock::SetFake(
            DateTime::SpecifyKind(local, DateTimeKind::Unspecified) - TimeSpan::FromHours(offsetHours),
            TimeSpan::FromHours(offsetHours));
    }
    static DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
    }
    TimeManagerHelper* CreateHelper() {
        return Engine::GameObject::Create("Day clock")->AddComponent<TimeManagerHelper>();
    }
    // Frames of `step` seconds, the device clock moving along with them.
    void Live(double seconds, float step) {
        SetFrameStep(step);
        // Rounded, so that a quotient falling just under a whole number does not lose a frame.
        for (int frames = static_cast<int>(std::llround(seconds / step)); frames > 0; --frames) {
            // The clock moves before the frame, so a timer that wakes in it computes its next wait
            // from the time already reached.
            Engine::Clock::Advance(TimeSpan::FromSeconds(step));
            StepFrame();
        }
    }

    int midnights_ = 0;
};

TEST_F(TimeManagerHelperTest, TheTimerWaitsUntilJustAfterMidnight) {
    SetLocalNow(Local(2024, 3, 5, 23, 59, 30));
    // 30 seconds remain, plus the extra one.
    EXPECT_EQ(TimeManagerHelper::CalculateSecondsUntilMidnight(), 31);
    TimeManagerHelper* helper = CreateHelper();
    EXPECT_EQ(TimeManagerHelper::Instance(), helper);
    helper->StartMidnightTimer();
    // This ends at exactly 00:00:00, where the wait still has a second to run.
    Live(30, 1.0f);
    EXPECT_EQ(midnights_, 0);
    Live(1, 1.0f);
    EXPECT_EQ(midnights_, 1);
}

TEST_F(TimeManagerHelperTest, EveryMidnightIsAnnouncedAlsoWithTheTimeScaleAtZero) {
    SetLocalNow(Local(2024, 3, 5, 23, 59, 30), -5);
    Engine::Time::SetTimeScale(0.0f);
    TimeManagerHelper* helper = CreateHelper();
    helper->StartMidnightTimer();
    helper->StartMidnightTimer();  // refused while a timer is held
    Live(31, 1.0f);
    EXPECT_EQ(midnights_, 1);
    // The timer woke at 00:00:01 and armed a wait of 86399 + 1 seconds. This leg uses 86340 of
    // them, and the last minute below completes the wait.
    Live(86400 - 60, 60.0f);  // 23:59:01 of the next day
    EXPECT_EQ(midnights_, 1);
    Live(60, 60.0f);
    EXPECT_EQ(midnights_, 2);
}

// One absence: the local time of leaving, its length, and the signals expected on return.
struct AwayCase {
    const char* name;
    DateTime leave;
    double awaySeconds;
    int midnights;
};

class AwayTest : public TimeManagerHelperTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, ReturningOnAnotherDayAnnouncesMidnightOnceAndTheTimerRunsAgain) {
    // Starting five minutes early lets the timer run for a while before focus is lost, exactly at
    // the leave time.
    SetLocalNow(GetParam().leave - TimeSpan::FromMinutes(5), 3);
    CreateHelper()->StartMidnightTimer();
    Live(300, 60.0f);
    Engine::FrameLoop::BroadcastFocus(false);
    // In the OverMidnight case the timer was armed at 23:45 for 901 seconds, so it would fire
    // during this absence if losing focus did not stop it.
    Live(GetParam().awaySeconds, 60.0f);  // no timer while away
    EXPECT_EQ(midnights_, 0);
    Engine::FrameLoop::BroadcastFocus(true);
    EXPECT_EQ(midnights_, GetParam().midnights);

    // The rest checks that the new timer was armed from the time of return. At 00:10 this gives
    // 85801 seconds, or 1430 whole minutes.
    const int secondsToMidnight = TimeManagerHelper::CalculateSecondsUntilMidnight();
    const int wholeMinutes = (secondsToMidnight - 1) / 60;
    // Minute frames cover the long stretch cheaply; one-second frames then stop right at midnight,
    // one second before the signal.
    Live(wholeMinutes * 60.0, 60.0f);
    Live(secondsToMidnight - 1 - wholeMinutes * 60, 1.0f);
    EXPECT_EQ(midnights_, GetParam().midnights);
    Live(1, 1.0f);
    EXPECT_EQ(midnights_, GetParam().midnights + 1);
}

// DaysAway passes three midnights but expects one signal; SameDay expects none on return.
INSTANTIATE_TEST_SUITE_P(
    Returns, AwayTest,
    ::testing::Values(AwayCase{"OverMidnight", DateTime(2024, 3, 5, 23, 50, 0, DateTimeKind::Local), 1200, 1},
                      AwayCase{"SameDay", DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Local), 7200, 0},
                      AwayCase{"DaysAway", DateTime(2024, 3, 5, 9, 0, 0, DateTimeKind::Local), 3 * 86400, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Focus arrives before any timer start or focus loss, so no earlier day is recorded to compare
// with.
TEST_F(TimeManagerHelperTest, AColdStartNeverReadsAsANewDay) {
    SetLocalNow(Local(2024, 3, 5, 8, 0));
    CreateHelper();
    Engine::FrameLoop::BroadcastFocus(true);
    EXPECT_EQ(midnights_, 0);
}

// A zone and a first start in local time, chosen so that the UTC date differs.
struct FirstDayCase {
    const char* name;
    double offsetHours;
    DateTime firstStartLocal;
};

class FirstDayTest : public TimeManagerHelperTest, public ::testing::WithParamInterface<FirstDayCase> {};

// The first-open date is stored in UTC; near midnight its UTC date is another day than the local one.
TEST_P(FirstDayTest, DaysCountFromTheLocalDateOfTheFirstStart) {
    SetLocalNow(GetParam().firstStartLocal, GetParam().offsetHours);
    GlobalSaveData::FirstOpenDate = Engine::Clock::UtcNow();
    EXPECT_EQ(TimeManagerHelper::FirstDay(), GetParam().firstStartLocal.Date());
    EXPECT_EQ(TimeManagerHelper::CurrentDayIndex(), 0);
    EXPECT_TRUE(TimeManagerHelper::IsFirstDay());
    // Less than a full day later, yet the local date has changed: 01:00 becomes 00:00 and 23:00
    // becomes 22:00 on the next day. The index follows dates, not elapsed 24-hour spans.
    Engine::Clock::Advance(TimeSpan::FromHours(23));
    EXPECT_EQ(TimeManagerHelper::CurrentDayIndex(), 1);
    EXPECT_FALSE(TimeManagerHelper::IsFirstDay());
}

// In UTC the first start falls on 4 March at 22:00 and the second on 6 March at 04:00, while both
// local dates are 5 March.
INSTANTIATE_TEST_SUITE_P(
    Zones, FirstDayTest,
    ::testing::Values(FirstDayCase{"EastOfUtc", 3, DateTime(2024, 3, 5, 1, 0, 0, DateTimeKind::Local)},
                      FirstDayCase{"WestOfUtc", -5, DateTime(2024, 3, 5, 23, 0, 0, DateTimeKind::Local)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeManagerHelperTest, CalendarHelpers) {
    SetLocalNow(Local(2024, 4, 17, 12, 0));  // April 2024 begins on a Monday
    EXPECT_EQ(TimeManagerHelper::MonthStartDay(0), Engine::DayOfWeek::Monday);
    EXPECT_EQ(TimeManagerHelper::MonthStartDay(9), Engine::DayOfWeek::Sunday);
    EXPECT_EQ(TimeManagerHelper::DaysInMonth(0), 30);
    // The year comes from the clock, and 2024 is a leap year.
    EXPECT_EQ(TimeManagerHelper::DaysInMonth(2), 29);
    EXPECT_THROW(TimeManagerHelper::DaysInMonth(13), std::out_of_range);
    EXPECT_EQ(TimeManagerHelper::GetCurrentMonthAbbreviation(3), "Mar");
    // 0 stands for the current month in the two helpers above, but not here.
    EXPECT_THROW(TimeManagerHelper::GetCurrentMonthAbbreviation(0), std::out_of_range);

    // Two minutes apart across midnight, to separate calendar days from elapsed time.
    const DateTime lateEvening = Local(2024, 4, 16, 23, 59);
    const DateTime nextMorning = Local(2024, 4, 17, 0, 1);
    EXPECT_EQ(TimeManagerHelper::DayDifference(lateEvening, nextMorning), 1);
    EXPECT_EQ(TimeManagerHelper::DayDifference(nextMorning, lateEvening), 1);
    EXPECT_FALSE(TimeManagerHelper::IsInSameDay(lateEvening, nextMorning));
    EXPECT_TRUE(TimeManagerHelper::IsToday(nextMorning));
    EXPECT_FALSE(TimeManagerHelper::IsToday(lateEvening));

    // Both ends belong to the range; a single tick past the end is outside.
    EXPECT_TRUE(TimeManagerHelper::IsInBetween(lateEvening, lateEvening, nextMorning));
    EXPECT_TRUE(TimeManagerHelper::IsInBetween(nextMorning, lateEvening, nextMorning));
    EXPECT_FALSE(TimeManagerHelper::IsInBetween(nextMorning.AddTicks(1), lateEvening, nextMorning));
}

}  // namespace
}  // namespace Common
