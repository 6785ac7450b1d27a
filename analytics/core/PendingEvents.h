#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "analytics/events/data/WrittenRecord.h"
#include "engine/platform/NetworkReachability.h"

namespace Kelmwick::Pondmetrics::Core {

namespace Data = DaduzidozURE::Core::Pondmetrics::Events::Data;

// An event sent before the global fields and the user data were set: its record and the envelope
// values of the moment it was sent.
struct PendingEvent {
    Data::WrittenRecord record;
    int64_t sessionId = 0;
    int64_t sessionTime = 0;
    std::string eventUuid;
    int64_t sentAtUnixSeconds = 0;
    Engine::NetworkReachability reachability = Engine::NetworkReachability::NotReachable;
    std::function<void()> onCached;  // runs once the event's line is written
};

// The events waiting to be built, oldest first. At most kCapacity wait: beyond it the oldest is
// dropped, the first drop with a warning.
class PendingEvents {
public:
    static constexpr size_t kCapacity = 1000;

    void Push(PendingEvent event);
    // Every waiting event, oldest first; the queue is empty afterwards.
    std::deque<PendingEvent> TakeAll();
    bool Empty() const { return events_.empty(); }
    size_t Size() const { return events_.size(); }
    // Events dropped for room since the queue was created.
    size_t Dropped() const { return dropped_; }

private:
    std::deque<PendingEvent> events_;
    size_t dropped_ = 0;
};

}  // namespace Kelmwick::Pondmetrics::Core
