/*
 * Builds and combines signed time intervals held as a 64-bit tick count, and prints them.
 * Fractional amounts go through one rounding helper, and whole components through one constructor.
 * Results that would not fit throw out_of_range instead of wrapping.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

namespace {
constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

[[noreturn]] void ThrowTooLong() { throw std::out_of_range(kTooLong); }

// The managed runtime's interval: the value in milliseconds, rounded half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw std::out_of_range("TimeSpan does not accept floating point Not-a-Number values.");
    // The cast below cuts toward zero, so adding half away from zero turns it into rounding: 0.6
    // becomes 1.1 and then 1, and -0.6 becomes -1.1 and then -1.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    constexpr double kMinMilliseconds = static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond);
    // This must come before the cast, because converting a double outside the int64 range is
    // undefined.
    if (!(milliseconds <= kMaxMilliseconds) || !(milliseconds >= kMinMilliseconds)) ThrowTooLong();
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Components are summed without limits of their own, so 90 minutes carries into 1:30:00 and
// negative parts are allowed.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Int-sized components keep this sum far inside the 64-bit range; only the tick count can overflow.
    const int64_t totalMilliseconds =
        (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
         static_cast<int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    // Comparing with the divided limits avoids doing the multiplication that could overflow.
    if (totalMilliseconds > INT64_MAX / TicksPerMillisecond || totalMilliseconds < INT64_MIN / TicksPerMillisecond)
        ThrowTooLong();
    ticks_ = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

TimeSpan TimeSpan::Duration() const {
    // The negative range holds one value more than the positive, so this one has no positive
    // counterpart.
    if (ticks_ == INT64_MIN) {
        throw std::out_of_range(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::out_of_range("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) ThrowTooLong();
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result = 0;
    // Subtracting directly, not by adding a negated value, lets MinValue be taken from a negative
    // span: -1 tick minus MinValue is MaxValue.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) ThrowTooLong();
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints too.
    const bool negative = ticks_ < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t rest = magnitude % TicksPerDay;
    // Days and fraction appear only when nonzero: minus 90061.5 seconds prints as
    // -1.01:01:01.5000000, and zero as 00:00:00.
    std::string text = negative ? "-" : "";
    if (days != 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (const uint64_t fraction = rest % TicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace Engine
