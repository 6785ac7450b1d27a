#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Where the simulated platform services deliver their answers: on the main thread, once their
// latency has passed in frame-loop real time (Time::RealtimeAsDouble, which every step advances), so
// that a headless run is deterministic. Any thread may post with no delay (an HTTP worker hands its
// result back here); a delay is posted from the main thread. RunDue runs once per frame.
class ServiceScheduler {
public:
    using Callback = std::function<void()>;

    // Runs `callback` on the first RunDue at or after `delaySeconds` from now (0 or less: the next one).
    static void Post(double delaySeconds, Callback callback);
    // Runs every due callback in posting order (earlier due time first). Callbacks posted while it
    // runs wait for the next call. An exception from a callback is logged and does not stop the rest.
    static void RunDue();
    static size_t PendingCount();
    // Hooks RunDue into the frame loop's input phase, once. Services call it on the main thread
    // before they first post.
    static void EnsureHooked();
    // Drops everything pending (registered with Resettables).
    static void Clear();

private:
    struct Entry {
        double dueSeconds;
        uint64_t sequence;
        Callback callback;
    };
    static std::mutex& Mutex();
    static std::vector<Entry>& Pending();
};

}  // namespace Engine
