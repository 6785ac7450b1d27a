/*
 * Runs upload passes on a thread that the constructor starts and the destructor joins. The mutex
 * guards the stop flag and the pass count, and is free during a pass, so StopTracking returns
 * without waiting for one to end.
 */
#include "analytics/tracking/StreamEventTracker.h"

#include <fmt/format.h>

#include <chrono>

#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/tracking/UploadPass.h"

namespace Kelmwick::Pondmetrics::Tracking {

StreamEventTracker::StreamEventTracker(Caching::EventCacherManager& cacher, IBatchSender& sender, int intervalMs,
                                       std::function<bool()> mayUpload)
    : cacher_(cacher),
      sender_(sender),
      senderWaitIntervalMS_(intervalMs),
      mayUpload_(std::move(mayUpload)),
      backoff_(intervalMs, kMaxBackoffMs) {
    FlushEvents();
}

StreamEventTracker::~StreamEventTracker() {
    StopTracking();
    // Joined only after the stop, or this would wait for a loop that goes on.
    if (loop_.joinable()) loop_.join();
}

void StreamEventTracker::StopTracking() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so the loop can't miss the wake-up between its check and its wait.
        flushing_ = false;
    }
    wake_.notify_all();
}

int64_t StreamEventTracker::Passes() const {
    const std::lock_guard lock(mutex_);
    return passes_;
}

void StreamEventTracker::FlushEvents() {
    loop_ = std::thread([this] {
        UploadPass pass(cacher_, sender_, mayUpload_);
        int failedPasses = 0;
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (!flushing_) return;
            }
            const UploadPass::Result result = pass.Run();
            int64_t waitMs = senderWaitIntervalMS_;
            if (result == UploadPass::Result::PutFailed) {
                // Raised before use: with a 20 ms interval the first failure gives 40 ms before
                // jitter.
                waitMs = backoff_.NextMs(++failedPasses);
                PondmetricsLogs::Info(fmt::format("Upload paused for {} ms after {} failed passes", waitMs, failedPasses),
                                      "StreamEventTracker");
            } else if (result == UploadPass::Result::Completed) {
                // A NotAllowed pass leaves the count as it was.
                failedPasses = 0;
            }
            std::unique_lock lock(mutex_);
            ++passes_;
            wake_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return !flushing_; });
        }
    });
}

}  // namespace Kelmwick::Pondmetrics::Tracking
