#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routines/CancellationToken.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/Task.h"

namespace Engine {

// Work off the main thread: WorkerTasks::Run(fn) runs fn on the worker pool and resumes the awaiting
// task on the main thread (through the main-thread queue) with its value or exception. In inline
// mode (tests) fn runs at once on the caller's thread, so everything stays deterministic.
class WorkerTasks {
public:
    static void SetInline(bool runInline);
    static bool IsInline();
    // Blocks until every job submitted so far has finished.
    static void WaitIdle();
    // Runs a job on the pool (no continuation).
    static void Submit(std::function<void()> job);

    // Cancelling the token before fn starts skips it; cancelling later resumes the awaiting task with
    // OperationCanceled in the next main-thread drain (fn itself runs to its end, its result dropped).
    template <class F, class R = std::invoke_result_t<F&>>
    static Task<R> Run(F fn, CancellationToken token = {});
};

namespace Detail {

template <class R>
struct WorkerState {
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    std::exception_ptr error;
    std::atomic<bool> resumed{false};
    bool cancelled = false;
    std::coroutine_handle<> waiter;
    CancellationRegistration registration;

    // Main thread only; resumes the waiter exactly once.
    void Resume(bool byCancel) {
        if (resumed.exchange(true)) return;
        cancelled = byCancel;
        registration.Dispose();
        waiter.resume();
    }
};

// Has a constructor: g++ 12 destroys an aggregate temporary in `co_await X{...}` twice.
template <class R>
struct WorkerAwaiter {
    WorkerAwaiter(std::shared_ptr<WorkerState<R>> s, std::function<void()> j, CancellationToken t)
        : state(std::move(s)), job(std::move(j)), token(std::move(t)) {}
    std::shared_ptr<WorkerState<R>> state;
    std::function<void()> job;
    CancellationToken token;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        state->waiter = handle;
        state->registration =
            token.Register([s = state] { MainThreadQueue::Post([s] { s->Resume(true); }); });
        WorkerTasks::Submit(std::move(job));
    }
    void await_resume() const {
        if (state->cancelled) throw OperationCanceled();
        if (state->error) std::rethrow_exception(state->error);
    }
};

}  // namespace Detail

template <class F, class R>
Task<R> WorkerTasks::Run(F fn, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (IsInline()) {
        if constexpr (std::is_void_v<R>) {
            fn();
            co_return;
        } else {
            co_return fn();
        }
    }
    auto state = std::make_shared<Detail::WorkerState<R>>();
    std::function<void()> job = [state, token, fn = std::move(fn)]() mutable {
        if (!token.IsCancellationRequested()) {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn();
                } else {
                    state->result.emplace(fn());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
        }
        MainThreadQueue::Post([state] { state->Resume(false); });
    };
    co_await Detail::WorkerAwaiter<R>(state, std::move(job), token);
    if (state->cancelled || (!state->error && token.IsCancellationRequested())) throw OperationCanceled();
    if constexpr (!std::is_void_v<R>) co_return std::move(*state->result);
}

}  // namespace Engine
