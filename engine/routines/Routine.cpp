/*
 * Builds the waits that routines suspend on and passes nested routines to the scheduler. A wait
 * function turns its argument into an absolute frame or clock time; on co_await that description
 * moves into the routine's promise, where the scheduler's passes read it. Resuming is left to the
 * scheduler.
 */
#include "engine/routines/Routine.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && RoutineScheduler::IsRunning(id_);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child handle leaves the awaiter here, so the scheduler alone destroys that frame. Returning
// false resumes the parent at once, as when the child ended in its first step.
bool Routine::NestedAwaiter::await_suspend(Handle parentHandle) {
    parent = parentHandle;
    return RoutineScheduler::StartChild(parentHandle, std::exchange(child, {}));
}

void Routine::NestedAwaiter::await_resume() {
    // Null when an empty routine was awaited: await_ready was true, so await_suspend never set it.
    if (!parent) return;
    if (std::exception_ptr error = std::exchange(parent.promise().childError, nullptr))
        std::rethrow_exception(error);
}

namespace Wait {

namespace {
// A NaN or positive infinite deadline would never compare as reached, leaving the routine
// suspended for good.
double Sanitized(float seconds) {
    if (std::isfinite(seconds)) return seconds;
    Log::Error(fmt::format("A routine wait of {} seconds waits one frame instead", seconds));
    return 0.0;
}

RoutineAwaiter Awaiter(RoutineWaitKind kind, int64_t frame, double until = 0.0) {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.frame = frame;
    awaiter.wait.until = until;
    return awaiter;
}
}  // namespace

void RoutineAwaiter::await_suspend(Routine::Handle routine) {
    routine.promise().wait = std::move(wait);
}

RoutineAwaiter Seconds(float seconds) {
    return Awaiter(RoutineWaitKind::ScaledSeconds, Time::FrameCount64(),
                   Time::ScaledTimeAsDouble() + Sanitized(seconds));
}

RoutineAwaiter RealSeconds(float seconds) {
    return Awaiter(RoutineWaitKind::RealSeconds, Time::FrameCount64(),
                   Time::RealtimeAsDouble() + Sanitized(seconds));
}

RoutineAwaiter NextFrame() {
    return Frames(1);
}

RoutineAwaiter Frames(int frames) {
    return Awaiter(RoutineWaitKind::Frames, Time::FrameCount64() + (frames < 1 ? 1 : frames));
}

RoutineAwaiter EndOfFrame() {
    // Called in frame 7 this targets 7, or 8 while the end-of-frame pass is running.
    return Awaiter(RoutineWaitKind::EndOfFrame,
                   Time::FrameCount64() + (RoutineScheduler::InEndOfFramePhase() ? 1 : 0));
}

void Until::await_suspend(Routine::Handle routine) {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWaitKind::Predicate;
    wait.predicate = std::move(predicate_);
}

bool Operation::await_ready() const {
    return operation_ == nullptr || operation_->IsDone();
}

void Operation::await_suspend(Routine::Handle routine) {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWaitKind::Operation;
    wait.operation = std::move(operation_);
}

}  // namespace Wait

}  // namespace Engine
