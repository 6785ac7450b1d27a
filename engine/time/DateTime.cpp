/*
 * Does calendar arithmetic, zone conversion and binary or Unix encoding on a value held as one
 * tick count plus a kind. Calendar input goes through DateToTicks and TimeToTicks, and ToCivil
 * makes the way back for the date getters and AddMonths. Results pass through the tick
 * constructor, which rejects anything outside MinTicks..MaxTicks, so the other code can divide
 * ticks_ as a non-negative number. Conversions that need an offset ask Clock::LocalZone() when
 * called. ToUniversalTime and ToLocalTime clamp at the ends of the range, while the Add methods
 * throw.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/time/Clock.h"

namespace Engine {

namespace {
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
// 719,162 days lie between 0001-01-01 and 1970-01-01; times TicksPerDay that gives this count.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kUnixEpochSeconds = kUnixEpochTicks / TimeSpan::TicksPerSecond;
// The division drops the last fraction of a second, leaving 253402300799, the upper bound quoted
// in the FromUnixSeconds message.
constexpr int64_t kMaxUnixSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
// Largest whole-millisecond offset that can be added (10000 years).
constexpr int64_t kMaxMillis = int64_t{3'652'059} * 86'400'000;

constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Entry m - 1 holds the days before month m and entry m the days up to its end, so their
// difference is the length of the month. The 13th entry lets December work the same way.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kArithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* kBadBinary =
    "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
    "DateTime.MaxValue.Ticks.";

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Counts whole days before the date, with a leap day for each past year divisible by 4, less the
// centuries, plus the 400-year ones. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162
// days.
int64_t DateToTicks(int year, int month, int day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
        // The month must already be known to be 1..12 here, because it indexes the table.
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const int64_t y = year - 1;
            const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
}

int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 0-based
};

// Peels off 400-, 100-, 4- and 1-year blocks from the day number. For 2000-12-31 (day 730484),
// y400 is 4 with 146096 left; y100 comes out as 4 and is cut to 3, y4 is 24, y1 is again cut from
// 4 to 3, and n ends at 365, the last day of a leap year.
CivilDate ToCivil(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 can't overshoot, as no month is longer than 31 days, so the loop only has to
    // step forward. Day 59 starts at month 2: in a leap year that is February 29, otherwise the
    // loop moves on to March 1.
    int month = (n >> 5) + 1;
    while (n >= days[month]) ++month;
    return {year, month, n - days[month - 1] + 1, n};
}

// Cuts to the range first, because the constructor would throw on the same ticks.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

DateTime AddScaled(const DateTime& value, double amount, double millisecondsPerUnit) {
    // The half is added away from zero and the later cast cuts toward zero, so 2.5 ms becomes 3
    // and -2.5 ms becomes -3.
    const double millis = amount * millisecondsPerUnit + (amount >= 0 ? 0.5 : -0.5);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is rejected
    // too. It has to come before the cast, since converting a double that int64 can't hold is
    // undefined.
    if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        throw std::out_of_range("Value to add was out of range.");
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

// Not constexpr, so a constant DateTime built from bad ticks fails to compile, while one built at
// run time throws.
void DateTime::ThrowBadTicks() {
    throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    // The date and the time of day are checked first by the delegated constructor. Up to 999 ms on
    // top of a whole second can't leave the range.
    if (millisecond < 0 || millisecond > 999)
        throw std::out_of_range("Valid values are between 0 and 999, inclusive.");
    *this = AddTicks(millisecond * TimeSpan::TicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Ticks are never negative, so the remainder is the time since midnight and removing it can't go
// below MinTicks.
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
// Each of these getters runs the full ToCivil split again; code that needs several parts can call
// it once, as AddMonths does.
int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear + 1; }

// Day 0 maps to 1, Monday. For 1970-01-01, (719162 + 1) % 7 is 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result = 0;
    // The overflow test comes first because a wrapped sum could land back inside the valid range.
    if (__builtin_add_overflow(ticks_, ticks, &result) || result < MinTicks || result > MaxTicks)
        throw std::out_of_range(kArithmetic);
    return DateTime(result, kind_);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    int64_t result = 0;
    // Subtracts directly instead of adding the negated span, since the smallest int64 has no
    // positive counterpart.
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &result) || result < MinTicks || result > MaxTicks)
        throw std::out_of_range(kArithmetic);
    return DateTime(result, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
    const CivilDate date = ToCivil(ticks_);
    int year = date.year;
    int month = date.month;
    // Zero-based month counted from January of the starting year; it goes negative when the result
    // falls in an earlier year.
    const int i = month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        // C++ division cuts toward zero, so negative values need shifting. January minus 1 gives i
        // = -1: month 12, year - 1. January minus 12 gives i = -12: month 1, year - 1.
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    if (year < 1 || year > 9999) throw std::out_of_range(kArithmetic);
    // 2024-01-31 plus one month becomes 2024-02-29. The time of day is added back unchanged below.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit of 10000 years matches the 120000 months AddMonths accepts. February 29 plus one
    // year becomes February 28.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const TimeSpan offset = Clock::LocalZone()->OffsetAtLocal(ticks_);
    return Clamped(ticks_ - offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = Clock::LocalZone()->OffsetAtUtc(ticks_);
    return Clamped(ticks_ + offset.Ticks(), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Near 0001-01-01 a zone ahead of UTC makes this negative: midnight at +02:00 gives
        // -72,000,000,000.
        int64_t stored = ticks_ - Clock::LocalZone()->OffsetAtLocal(ticks_).Ticks();
        if (stored < 0) stored += kTicksCeiling;  // wraps inside the 62-bit tick field
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << kKindShift));
}

DateTime DateTime::FromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) == 0) {
        if (ticks < MinTicks || ticks > MaxTicks) throw std::invalid_argument(kBadBinary);
        return DateTime(ticks, static_cast<DateTimeKind>(bits >> kKindShift));
    }
    // Real ticks end far below kTicksCeiling, so a value within a day of it can only be a negative
    // one wrapped by ToBinary.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;  // a wrapped negative
    const auto zone = Clock::LocalZone();
    // The zone is asked with a clamped instant, while ticks keeps its own value for the sum.
    const int64_t utcTicks = ticks < MinTicks ? MinTicks : ticks > MaxTicks ? MaxTicks : ticks;
    ticks += zone->OffsetAtUtc(utcTicks).Ticks();
    // Reading in a zone with a smaller offset than the writer's can still leave a negative value.
    // Written at +02:00 and read at +01:00, the first midnight gives -1 hour, which becomes 23:00
    // on 0001-01-01.
    if (ticks < 0) ticks += TimeSpan::TicksPerDay;
    if (ticks < MinTicks || ticks > MaxTicks) throw std::invalid_argument(kBadBinary);
    return DateTime(ticks, DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    // Divides before subtracting the epoch: the dividend is never negative, so the cut is a true
    // floor. Half a second before 1970 gives -1 here, but 0 in WallClockUnixSeconds, which
    // subtracts first.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

int64_t DateTime::WallClockUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::TicksPerSecond; }

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    // Checked before the multiplication, which could otherwise overflow before the constructor
    // sees the ticks.
    if (seconds < -kUnixEpochSeconds || seconds > kMaxUnixSeconds)
        throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(seconds * TimeSpan::TicksPerSecond + kUnixEpochTicks, kind);
}

std::string DateTime::ToString() const { return ToString("G"); }

}  // namespace Engine
