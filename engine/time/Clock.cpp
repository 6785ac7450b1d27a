/*
 * Serves the wall clock and the monotonic clock from the system or from a fake, kept with the
 * local zone in one process-wide state behind one mutex. Readers test the fake flag under the lock
 * and turn to the system clocks only when it is off. SetFake is the base of both fake modes:
 * SetFakeFollowingFrames runs it first, then switches on the following that lets FrameStepped move
 * both clocks. The mutex is not recursive, so a method that needs another locking method calls it
 * before taking the lock.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/core/Resettables.h"

namespace Engine {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::mutex mutex;
    bool fake = false;
    bool followsFrames = false;
    // The frames' seconds since SetFakeFollowingFrames, and the whole ticks the wall clock has moved by them.
    double followedSeconds = 0.0;
    int64_t followedTicks = 0;
    int64_t fakeUtcTicks = 0;
    double fakeMonotonic = 0.0;
    std::shared_ptr<const TimeZoneProvider> zone = std::make_shared<SystemTimeZone>();
};

// Built on first use, so static initialisers in other source files can reach the clock whatever
// order they run in.
ClockState& State() {
    static ClockState state;
    return state;
}

double SystemMonotonicSeconds() {
    // Set by the first call, so readings count from then and start near zero.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, hence the division; the constant moves the origin from the Unix epoch
    // to that of DateTime.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + kUnixEpochTicks;
}

// A Utc or Unspecified value is taken as UTC; a Local one is converted with the given offset.
int64_t AsUtcTicks(DateTime value, TimeSpan localOffset) {
    return value.Kind() == DateTimeKind::Local ? value.Ticks() - localOffset.Ticks() : value.Ticks();
}

// The variable exists for its initialiser, which registers the reset before ResetAll is used.
const bool kRegistered = Resettables::Register("Engine.Clock", [] { Clock::UseSystem(); });
}  // namespace

DateTime Clock::UtcNow() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.fake) return DateTime(state.fakeUtcTicks, DateTimeKind::Utc);
    }
    return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
}

// Takes no lock here: UtcNow locks for itself, and the conversion to local time reads the zone
// through LocalZone, which locks too.
DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

double Clock::MonotonicSeconds() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.fake) return state.fakeMonotonic;
    }
    return SystemMonotonicSeconds();
}

void Clock::SetFake(DateTime utcNow, TimeSpan localOffset) {
    auto& state = State();
    const double monotonic = MonotonicSeconds();  // the fake clock carries on from here, never back
    std::lock_guard lock(state.mutex);
    state.fake = true;
    // A plain fake must ignore frames even if the clock followed them before.
    state.followsFrames = false;
    state.fakeUtcTicks = AsUtcTicks(utcNow, localOffset);
    state.fakeMonotonic = monotonic;
    state.zone = std::make_shared<FixedOffsetTimeZone>(localOffset);
}

void Clock::SetFakeFollowingFrames(DateTime localNow) {
    auto zone = std::make_shared<SystemTimeZone>();
    const TimeSpan offset = zone->OffsetAtLocal(localNow.Ticks());
    // The ticks are relabelled Local whatever kind was passed, so the offset is subtracted to get
    // UTC.
    SetFake(DateTime(localNow.Ticks(), DateTimeKind::Local), offset);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.followsFrames = true;
    state.followedSeconds = 0.0;
    state.followedTicks = 0;
    // SetFake has just installed a fixed offset; the system zone replaces it so that later changes
    // of offset, such as daylight saving, still apply.
    state.zone = std::move(zone);
}

void Clock::FrameStepped(double seconds) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Written as a negated comparison so that NaN is turned away with zero and negative steps.
    if (!state.fake || !state.followsFrames || !(seconds > 0.0)) return;
    // From the sum of the steps: a step of 1/60 s is no whole number of ticks, and rounding each one
    // would drift by a tenth of a second a day.
    state.followedSeconds += seconds;
    const auto followedTicks = static_cast<int64_t>(
        std::llround(state.followedSeconds * static_cast<double>(TimeSpan::TicksPerSecond)));
    // Only the growth of the rounded total is added. Steps of 1/60 s give totals of 166,667,
    // 333,333 and 500,000 ticks, so the clock moves by 166,667, 166,666 and 166,667. Shifts made
    // by Advance or SetFakeUtcNow in between are kept.
    state.fakeUtcTicks = DateTime(state.fakeUtcTicks, DateTimeKind::Utc)
                             .Add(TimeSpan(followedTicks - state.followedTicks))
                             .Ticks();
    state.followedTicks = followedTicks;
    state.fakeMonotonic += seconds;
}

void Clock::SetFakeUtcNow(DateTime utcNow) {
    // Fetched before the lock, because LocalZone takes the same mutex.
    const auto zone = LocalZone();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fake) state.fakeUtcTicks = AsUtcTicks(utcNow, zone->OffsetAtLocal(utcNow.Ticks()));
}

void Clock::Advance(TimeSpan span) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.fake) return;
    state.fakeUtcTicks = DateTime(state.fakeUtcTicks, DateTimeKind::Utc).Add(span).Ticks();
    if (span > TimeSpan::Zero) state.fakeMonotonic += span.TotalSeconds();
}

bool Clock::IsFake() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.fake;
}

void Clock::UseSystem() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.fake = false;
    state.followsFrames = false;
    state.zone = std::make_shared<SystemTimeZone>();
}

std::shared_ptr<const TimeZoneProvider> Clock::LocalZone() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The caller gets its own shared reference, so the zone stays alive even if another is
    // installed meanwhile.
    return state.zone;
}

void Clock::SetLocalZone(std::shared_ptr<const TimeZoneProvider> zone) {
    // Keeps the stored zone non-null for callers of LocalZone. SetFake and UseSystem put in a zone
    // of their own, so a custom one has to be installed after them.
    if (!zone) zone = std::make_shared<SystemTimeZone>();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.zone = std::move(zone);
}

}  // namespace Engine
