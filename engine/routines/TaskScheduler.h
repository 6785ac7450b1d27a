#pragma once

#include <vector>

#include "engine/routines/Task.h"

namespace Engine {

// Holds the tasks suspended on the frame loop and resumes them in the task phase.
class TaskScheduler {
public:
    static void Suspend(Detail::TaskWait* wait);
    static void RunTaskPhase();
    static size_t PendingCount();
    // True while Reset cancels everything: new waits complete at once as cancelled.
    static bool IsResetting() { return resetting_; }
    // Resumes every waiting task with OperationCanceled, so that each unwinds normally.
    static void Reset();

private:
    static bool IsDue(const Detail::TaskWait& wait);
    static inline std::vector<Detail::TaskWait*> waits_;
    static inline bool running_ = false;
    static inline bool resetting_ = false;
};

}  // namespace Engine
