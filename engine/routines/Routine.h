#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class AsyncOperation;
class Component;

// Names a running timed routine; empty when the routine never started. Copyable; stale copies of a
// finished routine simply report IsRunning() false.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    uint64_t Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

enum class RoutineWaitKind : uint8_t {
    None,
    Frames,         // until frame count >= frame
    ScaledSeconds,  // until scaled time >= until, in a later frame
    RealSeconds,    // until real time >= until, in a later frame
    EndOfFrame,     // the end-of-frame phase of frame `frame`
    Predicate,      // until predicate() is true
    Operation,      // until the async operation is done
    Child,          // until the nested routine ends
};

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    int64_t frame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

// A frame-driven timed routine: a C++20 coroutine that a component runs with StartRoutine and that
// suspends on the waits below. `co_await OtherRoutine()` runs a nested routine to its end (its first
// step at once); an exception in a nested routine reaches the awaiting routine. An exception that leaves
// the outermost routine ends it and is written to the exception log.
//
//     Engine::Routine Blink() {
//         co_await Engine::Wait::Seconds(0.5f);
//         while (true) { Toggle(); co_await Engine::Wait::NextFrame(); }
//     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        uint64_t entryId = 0;
        std::exception_ptr error;
        std::exception_ptr childError;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume();
        Handle parent;
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{std::exchange(handle_, {}), {}}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

namespace Wait {

// Base of the waits: suspends the routine with the wait it describes.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Scaled game seconds: resumes in the first later frame whose scaled time reaches start + seconds.
RoutineAwaiter Seconds(float seconds);
// Real seconds (not affected by the time scale).
RoutineAwaiter RealSeconds(float seconds);
// Resumes in the next frame's routine phase.
RoutineAwaiter NextFrame();
// Resumes after `frames` frames (0 or less: the next frame).
RoutineAwaiter Frames(int frames);
// Resumes in this frame's end-of-frame phase (the next frame's, when already in it).
RoutineAwaiter EndOfFrame();

// Goes on at once when the predicate already holds, else checks it in each routine phase.
struct Until {
    explicit Until(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const { return predicate_(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// Goes on at once when the operation is done, else when it is (checked in each routine phase).
struct Operation {
    explicit Operation(std::shared_ptr<AsyncOperation> operation) : operation_(std::move(operation)) {}
    bool await_ready() const;
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<AsyncOperation> operation_;
};

}  // namespace Wait

}  // namespace Engine
