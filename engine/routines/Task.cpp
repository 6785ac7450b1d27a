/*
 * Prepares what a task waits for and settles how the wait ends. Delay, NextFrame and WaitUntil
 * fill in a TaskWait; its awaiter first checks whether suspending is needed, then registers the
 * wait with TaskScheduler, and on resumption throws or returns by the error and cancelled fields.
 * Exceptions from tasks that were not awaited go through a replaceable handler.
 */
#include "engine/routines/Task.h"

#include "engine/log/Log.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/TaskScheduler.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
void DefaultUnobservedHandler(const std::exception& e) {
    Log::Exception(e.what());
}

Tasks::UnobservedExceptionHandler& Handler() {
    static Tasks::UnobservedExceptionHandler handler = DefaultUnobservedHandler;
    return handler;
}

Detail::TaskWait MakeWait(Detail::TaskWaitKind kind, CancellationToken token) {
    Detail::TaskWait wait;
    wait.kind = kind;
    wait.frame = Time::FrameCount64();
    wait.token = std::move(token);
    return wait;
}
}  // namespace

namespace Detail {

void ReportUnobserved(const std::exception_ptr& error) {
    if (!error) return;
    // Rethrown to sort it by type: cancellations are dropped, and a value that is not a
    // std::exception is wrapped, because the handler takes nothing else.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        Handler()(e);
    } catch (...) {
        Handler()(std::runtime_error("Unknown exception"));
    }
}

bool LoopAwaiter::await_ready() {
    // Tested before the predicate, so a cancelled wait doesn't call it. Returning true skips
    // suspension, and await_resume then throws OperationCanceled at once.
    if (TaskScheduler::IsResetting() || wait_.token.IsCancellationRequested()) {
        wait_.cancelled = true;
        return true;
    }
    switch (wait_.kind) {
        case TaskWaitKind::Predicate:
            try {
                return wait_.predicate();
            } catch (...) {
                wait_.error = std::current_exception();
                return true;
            }
        case TaskWaitKind::Operation:
            return wait_.operation == nullptr || wait_.operation->IsDone();
        default:
            return false;
    }
}

void LoopAwaiter::await_suspend(std::coroutine_handle<> handle) {
    wait_.handle = handle;
    // The scheduler gets a pointer into this awaiter, which stays in place in the suspended
    // coroutine frame.
    TaskScheduler::Suspend(&wait_);
}

void LoopAwaiter::await_resume() const {
    if (wait_.error) std::rethrow_exception(wait_.error);
    if (wait_.cancelled) throw OperationCanceled();
}

LoopAwaiter AwaitOperation(std::shared_ptr<AsyncOperation> operation) {
    TaskWait wait = MakeWait(TaskWaitKind::Operation, {});
    wait.operation = std::move(operation);
    return LoopAwaiter(std::move(wait));
}

}  // namespace Detail

namespace Tasks {

Detail::LoopAwaiter Delay(int milliseconds, DelayTime time, CancellationToken token) {
    using Detail::TaskWaitKind;
    const TaskWaitKind kind = time == DelayTime::Scaled     ? TaskWaitKind::ScaledUntil
                              : time == DelayTime::Unscaled ? TaskWaitKind::UnscaledUntil
                                                            : TaskWaitKind::RealUntil;
    Detail::TaskWait wait = MakeWait(kind, std::move(token));
    const double now = time == DelayTime::Scaled     ? Time::ScaledTimeAsDouble()
                       : time == DelayTime::Unscaled ? Time::UnscaledTimeAsDouble()
                                                     : Time::RealtimeAsDouble();
    // Dividing by 1000.0 keeps fractions: 250 ms adds 0.25 s. Zero or negative delays give a
    // deadline of now.
    wait.until = now + (milliseconds > 0 ? milliseconds / 1000.0 : 0.0);
    return Detail::LoopAwaiter(std::move(wait));
}

Detail::LoopAwaiter NextFrame(CancellationToken token) {
    Detail::TaskWait wait = MakeWait(Detail::TaskWaitKind::Frames, std::move(token));
    // MakeWait stamped the current frame, so a call in frame 10 waits for frame 11.
    wait.frame += 1;
    return Detail::LoopAwaiter(std::move(wait));
}

Detail::LoopAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    Detail::TaskWait wait = MakeWait(Detail::TaskWaitKind::Predicate, std::move(token));
    wait.predicate = std::move(predicate);
    return Detail::LoopAwaiter(std::move(wait));
}

void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    // An empty function is swapped for the default, so Handler() can be called without a check.
    Handler() = handler ? std::move(handler) : UnobservedExceptionHandler(DefaultUnobservedHandler);
}

}  // namespace Tasks

}  // namespace Engine
