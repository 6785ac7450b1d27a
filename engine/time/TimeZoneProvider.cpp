/*
 * Gets the device's UTC offset from the C library, for a UTC instant or a local wall-clock time,
 * by converting ticks to whole Unix seconds. Both lookups return local minus UTC, and the
 * wall-clock one falls back on the other when mktime fails.
 */
#include "engine/time/TimeZoneProvider.h"

#include <cerrno>
#include <ctime>

#include "engine/time/DateTime.h"

namespace Engine {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Rounds toward negative infinity, so times before 1970 land in the right second: -1 tick gives
// second -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

TimeSpan SystemTimeZone::OffsetAtUtc(int64_t utcTicks) const {
    const time_t seconds = static_cast<time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero;
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

TimeSpan SystemTimeZone::OffsetAtLocal(int64_t localTicks) const {
    if (localTicks < DateTime::MinTicks || localTicks > DateTime::MaxTicks) return TimeSpan::Zero;
    const DateTime wall(localTicks);
    std::tm fields{};
    fields.tm_year = wall.Year() - 1900;
    fields.tm_mon = wall.Month() - 1;
    fields.tm_mday = wall.Day();
    fields.tm_hour = wall.Hour();
    fields.tm_min = wall.Minute();
    fields.tm_sec = wall.Second();
    fields.tm_isdst = -1;  // let the zone rules decide, as for any wall-clock time
    // mktime also returns -1 for the valid instant one second before the epoch; clearing errno
    // first lets the check below tell that from a failure.
    errno = 0;
    const time_t utcSeconds = mktime(&fields);
    if (utcSeconds == static_cast<time_t>(-1) && errno != 0) return OffsetAtUtc(localTicks);
    // Flooring drops the fraction of a second, which the fields given to mktime lack too, so the
    // difference is a whole offset.
    const int64_t wallSeconds = FloorDiv(localTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    return TimeSpan((wallSeconds - static_cast<int64_t>(utcSeconds)) * TimeSpan::TicksPerSecond);
}

}  // namespace Engine
