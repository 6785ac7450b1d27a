/*
 * Holds callbacks until their due time and runs them in the frame loop's Input phase. Post adds
 * entries to one list under a mutex, and RunDue takes out those that are due, orders them and
 * calls them with the mutex released. EnsureHooked has to be called once before the frame loop
 * runs anything.
 */
#include "engine/services/ServiceScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
uint64_t nextSequence = 0;  // guarded by the scheduler's mutex
const bool registered = Resettables::Register("Engine.ServiceScheduler", [] { ServiceScheduler::Clear(); });
}  // namespace

std::mutex& ServiceScheduler::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<ServiceScheduler::Entry>& ServiceScheduler::Pending() {
    static std::vector<Entry> pending;
    return pending;
}

void ServiceScheduler::Post(double delaySeconds, Callback callback) {
    static_cast<void>(registered);
    // No delay reads no clock, so that other threads may post.
    const bool delayed = std::isfinite(delaySeconds) && delaySeconds > 0;
    // A zero, negative or non-finite delay gives due time 0, which sorts ahead of every delayed
    // entry.
    const double due = delayed ? Time::RealtimeAsDouble() + delaySeconds : 0.0;
    std::lock_guard lock(Mutex());
    Pending().push_back({due, nextSequence++, std::move(callback)});
}

void ServiceScheduler::RunDue() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(Mutex());
        const double now = Time::RealtimeAsDouble();
        auto& pending = Pending();
        // Entries still waiting move to the front in their old order, so the due ones form a tail
        // that can be cut off.
        auto split = std::stable_partition(pending.begin(), pending.end(),
                                           [now](const Entry& e) { return e.dueSeconds > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
        pending.erase(split, pending.end());
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        // The sequence breaks ties: two undelayed posts both have due time 0 and run in posting
        // order.
        return a.dueSeconds != b.dueSeconds ? a.dueSeconds < b.dueSeconds : a.sequence < b.sequence;
    });
    for (auto& entry : due) {
        try {
            // A callback may post again without deadlock; its entry waits for the next RunDue,
            // even with no delay.
            entry.callback();
        } catch (const std::exception& e) {
            Log::Exception(std::string("A platform service callback failed: ") + e.what());
        }
    }
}

void ServiceScheduler::EnsureHooked() {
    // The static initializer runs once, so repeated calls add a single system.
    static const bool hooked = [] {
        FrameLoop::AddSystem(FramePhase::Input, &ServiceScheduler::RunDue);
        return true;
    }();
    static_cast<void>(hooked);
}

size_t ServiceScheduler::PendingCount() {
    std::lock_guard lock(Mutex());
    return Pending().size();
}

void ServiceScheduler::Clear() {
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(Mutex());
        dropped.swap(Pending());
    }
    // Destroyed outside the lock: a callback's captures may post again when they go away.
}

}  // namespace Engine
