/*
 * Keeps the waits of suspended tasks in one static list and resumes their coroutines when they
 * fall due. Suspend appends, RunTaskPhase checks and resumes, and Reset empties the list by
 * cancelling. The list holds raw pointers to waits inside suspended coroutine frames, so an entry
 * must leave it before its handle is resumed.
 */
#include "engine/routines/TaskScheduler.h"

#include <algorithm>

#include "engine/log/ExceptionLog.h"
#include "engine/log/Log.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/time/Time.h"

namespace Engine {

void TaskScheduler::Suspend(Detail::TaskWait* wait) {
    waits_.push_back(wait);
}

bool TaskScheduler::IsDue(const Detail::TaskWait& wait) {
    using Detail::TaskWaitKind;
    const int64_t frame = Time::FrameCount64();
    switch (wait.kind) {
        case TaskWaitKind::Frames:
            return frame >= wait.frame;
        case TaskWaitKind::ScaledUntil:
            // Reaching the time is not enough: the frame must also have passed wait.frame, so a
            // delay of zero cannot end within that frame.
            return frame > wait.frame && Time::ScaledTimeAsDouble() >= wait.until;
        case TaskWaitKind::UnscaledUntil:
            return frame > wait.frame && Time::UnscaledTimeAsDouble() >= wait.until;
        case TaskWaitKind::RealUntil:
            return frame > wait.frame && Time::RealtimeAsDouble() >= wait.until;
        case TaskWaitKind::Predicate:
            return wait.predicate();
        case TaskWaitKind::Operation:
            return wait.operation == nullptr || wait.operation->IsDone();
    }
    return false;
}

void TaskScheduler::RunTaskPhase() {
    if (running_) return;
    running_ = true;
    // Resumed tasks may call Suspend. Their new waits land beyond this count and are first checked
    // in the next phase; indexing stays valid if the vector reallocates.
    const size_t count = waits_.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::TaskWait* wait = waits_[i];
        if (wait == nullptr) continue;
        bool due = true;
        // Cancellation wins over the condition: due stays true, so the task resumes now however
        // long its wait had left.
        if (wait->token.IsCancellationRequested()) {
            wait->cancelled = true;
        } else {
            try {
                due = IsDue(*wait);
            } catch (...) {
                wait->error = std::current_exception();  // rethrown inside the awaiting task
            }
        }
        if (!due) continue;
        waits_[i] = nullptr;
        wait->handle.resume();  // the wait lives in the resumed frame: not touched afterwards
    }
    std::erase(waits_, nullptr);
    running_ = false;
}

size_t TaskScheduler::PendingCount() {
    return static_cast<size_t>(
        std::count_if(waits_.begin(), waits_.end(), [](auto* w) { return w != nullptr; }));
}

void TaskScheduler::Reset() {
    resetting_ = true;
    // A task that catches the cancellation and waits again is cancelled again, a bounded number of times.
    for (int round = 0; round < 16 && !waits_.empty(); ++round) {
        // Moving the list out lets a resumed task append to waits_ without disturbing this loop;
        // such waits form the next round's batch.
        std::vector<Detail::TaskWait*> batch = std::move(waits_);
        waits_.clear();
        for (Detail::TaskWait* wait : batch) {
            if (wait == nullptr) continue;
            wait->cancelled = true;
            wait->handle.resume();
        }
    }
    if (!waits_.empty()) Log::Error("Tasks kept waiting through the engine reset; they were dropped");
    waits_.clear();
    running_ = false;
    resetting_ = false;
}

}  // namespace Engine
