#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routines/CancellationToken.h"

namespace Engine {

class AsyncOperation;

namespace Detail {

// Hands an exception nobody awaited to the unobserved-exception handler (cancellations are ignored).
void ReportUnobserved(const std::exception_ptr& error);

enum class TaskWaitKind : uint8_t { Frames, ScaledUntil, UnscaledUntil, RealUntil, Predicate, Operation };

// One suspended task awaiting the frame loop; lives in the awaiter inside the suspended coroutine frame.
struct TaskWait {
    TaskWaitKind kind = TaskWaitKind::Frames;
    int64_t frame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    CancellationToken token;
    std::coroutine_handle<> handle;
    std::exception_ptr error;  // a throwing wait-until predicate
    bool cancelled = false;
};

// Awaiter over a TaskWait: resumes in the task phase of the frame loop (after Start, before Update).
class LoopAwaiter {
public:
    explicit LoopAwaiter(TaskWait wait) : wait_(std::move(wait)) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    TaskWait wait_;
};

LoopAwaiter AwaitOperation(std::shared_ptr<AsyncOperation> operation);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool observed = false;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            TaskPromiseBase& promise = self.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                if (promise.error && !promise.observed) ReportUnobserved(promise.error);
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    // `co_await op` on a scene operation resumes in the task phase once it is done.
    LoopAwaiter await_transform(std::shared_ptr<AsyncOperation> operation) {
        return AwaitOperation(std::move(operation));
    }
    template <class A>
    A&& await_transform(A&& awaitable) const noexcept {
        return std::forward<A>(awaitable);
    }
};

// Where a task's promise keeps its outcome: the returned value, or nothing for Task<void>.
template <class T>
struct TaskResult {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() { return std::move(*value); }
};
template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

// An asynchronous sequence on the frame loop's main thread. Starts running at once (up to its first
// suspension) when called. `co_await task` waits for it and rethrows its exception. A task that nobody
// awaits can be dropped or Forget()-ed: it runs on, and an exception it ends with goes to the
// unobserved-exception handler (by default written to the exception log).
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromiseBase, Detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error != nullptr; }
    // The outcome of a completed task; rethrows its exception.
    T Result() { return Observe(handle_); }
    // Lets the task run on unobserved.
    void Forget() { Release(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> continuation) noexcept {
            handle.promise().continuation = continuation;
        }
        T await_resume() { return Observe(handle); }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    static T Observe(Handle handle) {
        auto& promise = handle.promise();
        promise.observed = true;
        if (promise.error) std::rethrow_exception(promise.error);
        return promise.Take();
    }
    void Release() {
        if (!handle_) return;
        auto& promise = handle_.promise();
        if (handle_.done()) {
            if (promise.error && !promise.observed) Detail::ReportUnobserved(promise.error);
            handle_.destroy();
        } else {
            promise.detached = true;
        }
        handle_ = {};
    }
    Handle handle_;
};

enum class DelayTime { Scaled, Unscaled, Realtime };

namespace Tasks {

// Resumes in the task phase of the first later frame in which the chosen clock has moved on by the
// delay. Cancelling the token resumes with OperationCanceled in the next task phase.
Detail::LoopAwaiter Delay(int milliseconds, DelayTime time, CancellationToken token = {});
// Resumes in the next frame's task phase.
Detail::LoopAwaiter NextFrame(CancellationToken token = {});
// Goes on at once when the predicate holds, else checks it in each task phase.
Detail::LoopAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

using UnobservedExceptionHandler = std::function<void(const std::exception&)>;
// Replaces the handler (null restores the default, which writes e.what() to the exception log).
void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);

}  // namespace Tasks

}  // namespace Engine
