#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTimeNames.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time with the managed platform's semantics: 100-ns ticks since
// 0001-01-01 00:00 of the proleptic Gregorian calendar, plus a kind. Equality and ordering look at
// the ticks only (a local and an unspecified value with the same wall clock are equal), as the
// stored data and the callers expect. Local <-> UTC goes through Clock::LocalZone(). Every result
// outside 0001-01-01 .. 9999-12-31 throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00, Utc

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {
        if (ticks < MinTicks || ticks > MaxTicks) ThrowBadTicks();
    }
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);       // throws outside 1..9999
    static int DaysInMonth(int year, int month);  // throws for a bad year or month
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::Engine::DayOfWeek DayOfWeek() const;  // Sunday 0
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // The double forms round to the nearest millisecond (halves away from zero), as the managed runtime does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Utc stays; Local and Unspecified are taken as local time. Results beyond the range clamp to
    // MinValue/MaxValue, as the managed runtime does.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // 64-bit binary form: Utc and Unspecified are the ticks with the kind in the top two bits; Local
    // is stored as UTC-based ticks with kind 2 and comes back converted to the current local zone.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);  // throws std::invalid_argument for out-of-range ticks

    // Unix seconds of the instant (Local and Unspecified are converted from local time first),
    // rounded down as the managed runtime does.
    int64_t ToUnixSeconds() const;
    // Seconds between the calendar value and 1970-01-01 00:00 with no zone conversion, fractions
    // cut toward zero (a local time gives local wall-clock seconds).
    int64_t WallClockUnixSeconds() const;
    // 1970-01-01 00:00 plus the seconds, of the given kind (Utc for instants, Unspecified for wall
    // clock keys). Throws outside the representable range.
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);

    // Invariant "G" form: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // A standard single-letter format ("o", "s", "d", "G", "t", "T") or a custom pattern of
    // y M d H h m s f F t K z, quotes, backslash escapes and literals. Throws std::invalid_argument for a
    // malformed format.
    std::string ToString(std::string_view format, const DateTimeNames& names = DateTimeNames::Invariant()) const;
    // The same text appended to `out`, which is left as it was when the format is malformed.
    void AppendTo(std::string& out, std::string_view format,
                  const DateTimeNames& names = DateTimeNames::Invariant()) const;

    // Exact parse of the same patterns (invariant names unless given). Missing date parts take the
    // current local date from Clock (as the managed runtime does: "dd/MM" lands in this year, "HHmm" today).
    // A zone (K, z) gives Utc for "Z" and a converted Local value for an offset.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const DateTimeNames& names = DateTimeNames::Invariant());
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               const DateTimeNames& names = DateTimeNames::Invariant());  // throws

    // ISO 8601 as JSON readers write it: "yyyy-MM-dd", optionally "THH:mm", ":ss", ".f" (1 to 7
    // digits, more are cut), then "Z" (Utc), "+hh:mm"/"+hhmm"/"+hh" (Local, converted) or nothing
    // (Unspecified). The round-trip "o" text is one case of it.
    static std::optional<DateTime> TryParseIso8601(std::string_view text);

private:
    [[noreturn]] static void ThrowBadTicks();

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::MinTicks};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

}  // namespace Engine
