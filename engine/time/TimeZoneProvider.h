#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/TimeSpan.h"

namespace Engine {

// The offset of local time from UTC (local = utc + offset).
class TimeZoneProvider {
public:
    virtual ~TimeZoneProvider() = default;
    // Offset in effect at a UTC instant (ticks since 0001-01-01 UTC).
    virtual TimeSpan OffsetAtUtc(int64_t utcTicks) const = 0;
    // Offset to subtract from a local wall-clock time to get UTC. For a wall clock skipped or repeated
    // by a DST change the provider picks one, as the platform does.
    virtual TimeSpan OffsetAtLocal(int64_t localTicks) const = 0;
};

class FixedOffsetTimeZone final : public TimeZoneProvider {
public:
    explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}
    TimeSpan OffsetAtUtc(int64_t) const override { return offset_; }
    TimeSpan OffsetAtLocal(int64_t) const override { return offset_; }

private:
    TimeSpan offset_;
};

// The device's zone through the C library (localtime_r / mktime, following TZ).
class SystemTimeZone final : public TimeZoneProvider {
public:
    TimeSpan OffsetAtUtc(int64_t utcTicks) const override;
    TimeSpan OffsetAtLocal(int64_t localTicks) const override;
};

}  // namespace Engine
