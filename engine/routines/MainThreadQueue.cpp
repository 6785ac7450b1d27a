/*
 * Collects callbacks posted from other threads and runs them, in posting order, when Drain is
 * called. The mutex covers `pending` only; `draining` and `isDraining` are used without it, so a
 * single thread must do the draining.
 */
#include "engine/routines/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/log/ExceptionLog.h"

namespace Engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> draining;  // kept between drains so its capacity is reused
    bool isDraining = false;
};

QueueState& State() {
    static QueueState state;
    return state;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) return;
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    QueueState& state = State();
    // A callback that calls Drain again returns here, which keeps the list being walked intact.
    if (state.isDraining) return;
    {
        std::lock_guard lock(state.mutex);
        if (state.pending.empty()) return;
        // Callbacks posted during the drain go into the other vector and wait for the next Drain,
        // so one that reposts itself cannot loop forever.
        state.pending.swap(state.draining);
    }
    state.isDraining = true;
    for (auto& callback : state.draining) {
        try {
            callback();
        } catch (...) {
            LogCurrentException();
        }
    }
    state.draining.clear();
    state.isDraining = false;
}

size_t MainThreadQueue::PendingCount() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.pending.size();
}

// Drops only what is still pending; a batch already being drained runs to its end.
void MainThreadQueue::Reset() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.clear();
}

}  // namespace Engine
