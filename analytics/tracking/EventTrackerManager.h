/*
 * Owns the tracker in use and passes stop requests to it; it takes no lock, so calls must not
 * overlap.
 */
#pragma once

#include <memory>

#include "analytics/tracking/IEventTracker.h"

namespace Kelmwick::Pondmetrics::Tracking {

// Holds the current tracker; a new one stops and replaces the one before.
class EventTrackerManager {
public:
    explicit EventTrackerManager(std::unique_ptr<IEventTracker> tracker) : tracker_(std::move(tracker)) {}
    ~EventTrackerManager() { StopTracking(); }
    EventTrackerManager(const EventTrackerManager&) = delete;
    EventTrackerManager& operator=(const EventTrackerManager&) = delete;

    void SetTracker(std::unique_ptr<IEventTracker> tracker) {
        // Must come before the assignment, which destroys the old tracker.
        StopTracking();
        tracker_ = std::move(tracker);
    }
    void StopTracking() {
        // A null tracker is allowed.
        if (tracker_) tracker_->StopTracking();
    }
    // Ownership stays here: the pointer dangles after a replacement.
    IEventTracker* Tracker() const { return tracker_.get(); }

private:
    std::unique_ptr<IEventTracker> tracker_;
};

}  // namespace Kelmwick::Pondmetrics::Tracking
