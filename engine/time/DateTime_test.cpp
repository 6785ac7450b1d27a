/*
 * Pins down date arithmetic: tick counts, calendar parts, range limits, zone conversions, the
 * 64-bit binary form and Unix seconds. Expected values are mostly written out as literals, so the
 * calendar code is not merely compared with itself. The fixture fakes the shared Clock with a
 * +03:00 zone, which the conversion tests use until they install another zone. Since equality
 * ignores the kind, tests that care about it compare Kind separately.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/Clock.h"

namespace Engine {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetFake(DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0)); }
    void TearDown() override { Clock::UseSystem(); }
};

// A zone with a summer offset, to show that conversions ask the zone at the right instant.
class SummerZone final : public TimeZoneProvider {
public:
    // The switch happens at a UTC instant, so asking with local ticks by mistake would give the
    // wrong offset for times near it.
    TimeSpan OffsetAtUtc(int64_t utcTicks) const override {
        return utcTicks >= summerStart_ ? TimeSpan(2, 0, 0) : TimeSpan(1, 0, 0);
    }
    // Taking off the one-hour winter offset gives an approximate UTC instant to look up. Local
    // 14:00 on 1 April becomes 13:00 UTC, which is past the switch, so the answer is +2. The
    // wall-clock hour from 01:00 to 02:00 that the switch skips counts as summer.
    TimeSpan OffsetAtLocal(int64_t localTicks) const override { return OffsetAtUtc(localTicks - TimeSpan::TicksPerHour); }

private:
    int64_t summerStart_ = DateTime(2024, 4, 1).Ticks();
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // The 64-bit literal fixes the tick at 100 ns: one day is 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch.Ticks());
    // The maximum is the last tick before year 10000: 999 ms plus 9,999 of the 10,000 ticks in the
    // final millisecond.
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999));
}

TEST_F(DateTimeTest, CalendarPartsRoundTripAcrossCycleEdges) {
    struct Case {
        int year, month, day, dayOfYear;
        DayOfWeek weekday;
    };
    // 2000 is a leap year as a multiple of 400, so 31 December is day 366. 2100 is not, so 1 March
    // is day 31 + 28 + 1 = 60. The first and last supported days cover both ends of the range.
    const Case cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday},        {1992, 3, 9, 69, DayOfWeek::Monday},
        {2000, 2, 29, 60, DayOfWeek::Tuesday},  {2000, 12, 31, 366, DayOfWeek::Sunday},
        {2023, 12, 31, 365, DayOfWeek::Sunday}, {2024, 3, 5, 65, DayOfWeek::Tuesday},
        {2100, 3, 1, 60, DayOfWeek::Monday},    {9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        // A time two seconds before midnight would expose date code that rounds up into the next
        // day.
        const DateTime value(c.year, c.month, c.day, 23, 59, 58, 7);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(value.DayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(value.Hour(), 23);
        EXPECT_EQ(value.Second(), 58);
        EXPECT_EQ(value.Millisecond(), 7);
        EXPECT_EQ(value.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 23, 59, 58, 7));
    }
}

TEST_F(DateTimeTest, MonthLengthsAndLeapYears) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    // Bad arguments must throw, as month 13 or year 0 would otherwise reach the calendar
    // arithmetic unchecked.
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(0, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The raw tick constructor has to enforce the upper limit as well, here by a single tick.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST_F(DateTimeTest, AddingKeepsKindRoundsDoublesAndRefusesToLeaveTheRange) {
    const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Local);
    // The day is held to the length of the target month: 31 January plus one month gives 29
    // February in 2024. Going back 13 months crosses a year boundary and lands in December 2022,
    // which does have a 31st.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-13), DateTime(2022, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 2, 0, 0, 0));
    // Fractional amounts round to whole milliseconds: 0.0006 s is 0.6 ms, which becomes 1 ms.
    EXPECT_EQ(start.AddSeconds(0.0006).Ticks() - start.Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddHours(-12).Kind(), DateTimeKind::Local);
    EXPECT_EQ((start - TimeSpan(1, 0, 0, 0)).Day(), 30);

    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    // Subtracting the most negative span means adding 2^63 ticks, which does not fit in int64, so
    // the overflow must be caught rather than wrap.
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(start.AddDays(1e300), std::out_of_range);
    // Comparisons with NaN are false, so a plain "too large or too small" test would let it
    // through.
    EXPECT_THROW(start.AddDays(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    // 120001 months is more than ten thousand years, too far from any supported start.
    EXPECT_THROW(start.AddMonths(120001), std::out_of_range);
}

TEST_F(DateTimeTest, DifferencesGiveWholeDaysBetweenDates) {
    const DateTime lateEvening(2024, 3, 5, 23, 59, 0);
    const DateTime earlyMorning(2024, 3, 6, 0, 1, 0);
    // Dropping the time first counts calendar days: these values are two minutes apart but on
    // different dates, so the result is 1. The direct difference below holds no full day and gives
    // 0.
    EXPECT_EQ((earlyMorning.Date() - lateEvening.Date()).Days(), 1);
    EXPECT_EQ((earlyMorning - lateEvening).Days(), 0);
    EXPECT_EQ((lateEvening - earlyMorning), TimeSpan(0, -2, 0));
}

TEST_F(DateTimeTest, EqualityLooksAtTicksOnly) {
    const DateTime unset(1992, 3, 9, 1, 0, 0);
    EXPECT_EQ(unset, DateTime(1992, 3, 9, 1, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::SpecifyKind(unset, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    // Ordering resolves a difference of one second.
    EXPECT_LT(unset, DateTime(1992, 3, 9, 1, 0, 1));
}

TEST_F(DateTimeTest, ZoneConversionsFollowTheKindAndClampAtTheEnds) {
    const DateTime utc(2024, 3, 5, 22, 30, 0, DateTimeKind::Utc);
    // 22:30 plus three hours crosses midnight, so the date has to move along with the hour.
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 3, 6, 1, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A value that is already local must not be shifted a second time.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToLocalTime(), DateTime(2024, 3, 5, 15, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToUniversalTime(), DateTime(2024, 3, 5, 9, 0, 0));

    // Adding three hours to the maximum, or taking them from the minimum, would leave the range;
    // conversion stops at the end instead of throwing as the Add methods do.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);

    Clock::SetLocalZone(std::make_shared<SummerZone>());
    // 31 March is before the switch, so 12:00 UTC gives 13; the same hour on 1 April gives 14, and
    // converting that back gives 12.
    EXPECT_EQ(DateTime(2024, 3, 31, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 13);
    EXPECT_EQ(DateTime(2024, 4, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 14);
    EXPECT_EQ(DateTime(2024, 4, 1, 14, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
}

TEST_F(DateTimeTest, BinaryFormMatchesTheManagedLayout) {
    const DateTime utc(2024, 3, 5, 7, 9, 0, DateTimeKind::Utc);
    // The kind sits in the top two bits above the ticks; UTC sets the second highest, while
    // unspecified sets neither.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | 0x4000'0000'0000'0000ll);
    const DateTime unspecified(2024, 3, 5, 7, 9, 0);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());

    // Local: the UTC instant in the tick field, the local flag in the top bit.
    const DateTime local(2024, 3, 5, 10, 9, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    // The top bit makes the signed value negative, so both sides are compared as unsigned. Local
    // 10:09 at +03:00 is 07:09 UTC, hence the same ticks as utc.
    EXPECT_EQ(static_cast<uint64_t>(binary), static_cast<uint64_t>(utc.Ticks()) | 0x8000'0000'0000'0000ull);

    for (const DateTime& value : {utc, unspecified, local, DateTime::MinValue, DateTime::MaxValue}) {
        const DateTime back = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }

    // A local value is read back in the zone of the reading device.
    Clock::SetLocalZone(std::make_shared<FixedOffsetTimeZone>(TimeSpan(-5, 0, 0)));
    // The stored instant is 07:09 UTC, which five hours west reads as 02:09.
    EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 3, 5, 2, 9, 0));

    // Year-one local time east of UTC wraps inside the tick field and back.
    Clock::SetLocalZone(std::make_shared<FixedOffsetTimeZone>(TimeSpan(3, 0, 0)));
    // 01:00 on the first day at +03:00 lies two hours before tick 0, so the UTC ticks are negative
    // and reading must undo the wrap.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);

    // This number has no kind bits set, but its ticks pass the maximum; the error type differs
    // from the constructor's out_of_range.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST_F(DateTimeTest, UnixSecondsOfInstantsAndOfWallClocks) {
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 9, 0, DateTimeKind::Utc).ToUnixSeconds(), 1'709'622'540);
    // Local 10:09 at +3 is the same instant.
    EXPECT_EQ(DateTime(2024, 3, 5, 10, 9, 0, DateTimeKind::Local).ToUnixSeconds(), 1'709'622'540);
    // The wall-clock variant ignores the zone.
    EXPECT_EQ(DateTime(2024, 3, 5, 10, 9, 0, DateTimeKind::Local).WallClockUnixSeconds(), 1'709'633'340);
    EXPECT_EQ(DateTime(2024, 3, 5).WallClockUnixSeconds(), 1'709'596'800);
    // Before 1970: instants round down, wall clocks cut toward zero.
    const DateTime beforeEpoch = DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before the epoch is -0.5 s, which rounds down to -1 but cuts to 0.
    EXPECT_EQ(beforeEpoch.ToUnixSeconds(), -1);
    EXPECT_EQ(beforeEpoch.WallClockUnixSeconds(), 0);

    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'622'540), DateTime(2024, 3, 5, 7, 9, 0));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    // The kind argument labels the result.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'596'800, DateTimeKind::Unspecified).Kind(), DateTimeKind::Unspecified);
    // This is the last second of year 9999, and one more is refused; the value in the final check
    // lies one second before year one.
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799).Year(), 9999);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
}

}  // namespace
}  // namespace Engine
