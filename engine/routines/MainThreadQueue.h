#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Callbacks posted from any thread, run on the main thread when the frame loop drains the queue
// (once per frame, in posting order). A callback posted while draining runs in the next frame.
// An exception from a callback is written to the exception log and the drain goes on.
class MainThreadQueue {
public:
    static void Post(std::function<void()> callback);
    static void Drain();
    static size_t PendingCount();
    // Drops pending callbacks.
    static void Reset();
};

}  // namespace Engine
