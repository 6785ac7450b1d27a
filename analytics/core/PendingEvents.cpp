/*
 * Keeps early events in a bounded queue that gives up its oldest entry for a new one, and hands
 * all of them over at once.
 */
#include "analytics/core/PendingEvents.h"

#include <fmt/format.h>

#include <utility>

#include "analytics/logging/PondmetricsLogs.h"

namespace Kelmwick::Pondmetrics::Core {

void PendingEvents::Push(PendingEvent event) {
    if (events_.size() >= kCapacity) {
        events_.pop_front();
        if (dropped_++ == 0)
            PondmetricsLogs::Warning(
                fmt::format("{} events already wait for the global fields and the user data: "
                            "the oldest are dropped to make room",
                            kCapacity),
                "SendEvent");
    }
    events_.push_back(std::move(event));
}

std::deque<PendingEvent> PendingEvents::TakeAll() {
    // The member is emptied before the caller walks the events, so a Push made meanwhile lands in
    // a fresh queue.
    return std::exchange(events_, {});
}

}  // namespace Kelmwick::Pondmetrics::Core
