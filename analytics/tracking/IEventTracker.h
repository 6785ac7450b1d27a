#pragma once

namespace Kelmwick::Pondmetrics::Tracking {

// An upload loop; stopping lets a running pass complete and ends the loop.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;
    virtual void StopTracking() = 0;
};

// The loop until the configuration arrives: nothing is sent, everything stays cached.
class DummyEventTracker final : public IEventTracker {
public:
    void StopTracking() override {}
};

}  // namespace Kelmwick::Pondmetrics::Tracking
