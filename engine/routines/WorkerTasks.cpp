/*
 * Runs submitted jobs on a small pool of threads, or directly on the caller's thread in inline
 * mode. Submit picks the path by the runInline flag; pooled jobs pass through one queue whose
 * state is shared under a single mutex. Exceptions escaping a job are logged on either path.
 */
#include "engine/routines/WorkerTasks.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/ExceptionLog.h"

namespace Engine {

namespace {
std::atomic<bool> runInline{false};

class WorkerPool {
public:
    WorkerPool() {
        // The pool's jobs post to the main-thread queue up to the end, so the queue must outlive it.
        MainThreadQueue::PendingCount();
    }

    // Workers leave only when the queue is empty, so jobs already submitted still run before the
    // joins return.
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Submit(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty()) {
                // Threads start with the first job. hardware_concurrency may return 0, which gives
                // 2 threads; 16 gives 4.
                const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
                for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
            }
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && active_ == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, nothing left
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Counted under the same lock as the pop, so WaitIdle cannot see an empty queue while
            // this job has yet to run.
            ++active_;
            // The job runs unlocked, so other workers proceed and the job itself may call Submit.
            lock.unlock();
            try {
                job();
            } catch (...) {
                LogCurrentException();
            }
            lock.lock();
            --active_;
            if (jobs_.empty() && active_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t active_ = 0;
    bool stopping_ = false;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}
}  // namespace

void WorkerTasks::SetInline(bool value) {
    runInline = value;
}
bool WorkerTasks::IsInline() {
    return runInline;
}
void WorkerTasks::WaitIdle() {
    Pool().WaitIdle();
}

void WorkerTasks::Submit(std::function<void()> job) {
    if (!job) return;
    if (IsInline()) {
        try {
            job();
        } catch (...) {
            LogCurrentException();
        }
        return;
    }
    Pool().Submit(std::move(job));
}

}  // namespace Engine
