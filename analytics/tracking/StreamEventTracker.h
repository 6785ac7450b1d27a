#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "analytics/caching/EventCacherManager.h"
#include "analytics/client/JitteredBackoff.h"
#include "analytics/tracking/IBatchSender.h"
#include "analytics/tracking/IEventTracker.h"

namespace Kelmwick::Pondmetrics::Tracking {

// The upload loop, on a thread of its own: a pass, then the interval. After a pass whose put failed
// whole it waits min(interval x 2^k, 300 s) jittered in [0.9 d, d) instead, k being the failed passes
// in a row, until a pass completes again. Stopping wakes the wait; a running pass completes first.
class StreamEventTracker final : public IEventTracker {
public:
    static constexpr int64_t kMaxBackoffMs = 300'000;

    StreamEventTracker(Caching::EventCacherManager& cacher, IBatchSender& sender, int intervalMs,
                       std::function<bool()> mayUpload);
    ~StreamEventTracker() override;

    void StopTracking() override;
    // Passes run so far (for tests and the summary line).
    int64_t Passes() const;

private:
    void FlushEvents();

    Caching::EventCacherManager& cacher_;
    IBatchSender& sender_;
    const int senderWaitIntervalMS_;
    std::function<bool()> mayUpload_;
    Client::JitteredBackoff backoff_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool flushing_ = true;
    int64_t passes_ = 0;
    std::thread loop_;
};

}  // namespace Kelmwick::Pondmetrics::Tracking
