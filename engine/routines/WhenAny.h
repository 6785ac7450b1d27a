#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/routines/Task.h"

namespace Engine {

template <class T>
struct WhenAnyResult {
    size_t index = 0;
    T value;
};

namespace Detail {

template <class T>
struct WhenAnyState {
    bool done = false;
    size_t index = 0;
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void Finish() {
        done = true;
        if (waiter) std::exchange(waiter, {}).resume();
    }
};

template <>
struct WhenAnyState<void> {
    bool done = false;
    size_t index = 0;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;

    void Finish() {
        done = true;
        if (waiter) std::exchange(waiter, {}).resume();
    }
};

template <class T>
Task<> WatchForFirst(Task<T> task, std::shared_ptr<WhenAnyState<T>> state, size_t index) {
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await task;
        } catch (...) {
            error = std::current_exception();
        }
    } else {
        std::optional<T> value;
        try {
            value.emplace(co_await task);
        } catch (...) {
            error = std::current_exception();
        }
        if (!state->done && !error) state->value = std::move(value);
    }
    if (state->done) {
        if (error) std::rethrow_exception(error);  // a loser's fault: nobody observes it
        co_return;
    }
    state->index = index;
    state->error = error;
    state->Finish();
}

// Awaiters have a constructor: g++ 12 destroys an aggregate temporary in `co_await X{...}` twice.
template <class T>
struct WhenAnyAwaiter {
    explicit WhenAnyAwaiter(std::shared_ptr<WhenAnyState<T>> s) : state(std::move(s)) {}
    std::shared_ptr<WhenAnyState<T>> state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
    void await_resume() const noexcept {}
};

}  // namespace Detail

// Completes with the first of the tasks to complete: its index and value, or rethrows its exception.
// The others run on; a later exception of theirs goes to the unobserved-exception handler.
// Throws std::invalid_argument for an empty list.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, size_t, WhenAnyResult<T>>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<Detail::WhenAnyState<T>>();
    for (size_t i = 0; i < tasks.size(); ++i) Detail::WatchForFirst(std::move(tasks[i]), state, i).Forget();
    co_await Detail::WhenAnyAwaiter<T>(state);
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (std::is_void_v<T>) {
        co_return state->index;
    } else {
        co_return WhenAnyResult<T>{state->index, std::move(*state->value)};
    }
}

}  // namespace Engine
