#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace Utils::MicroDelayedCall {

// Runs callbacks after a delay without a timed routine or a tween per call. Every pending call is
// advanced together once per frame by Run() (the MicroDelayedCallManager runner calls it); the calls
// that fall due in a run fire after all calls have been advanced, ordered by the frame they were
// scheduled in, then by duration (durations within 0.0001 s count as equal), then by id.
//
// A call scheduled during a run (by a callback) waits in a queue and is first advanced in the next run.
// Kill, KillGroup and FinishGroupInstantly also reach calls in that queue; KillAll covers only the
// calls already in the active array. Call records are pooled, so scheduling allocates nothing once the
// pool holds enough records (a callback that fits std::function's small buffer provided).
//
// Main thread only, so it takes no locks: the running flag alone orders a run against scheduling.
class MicroDelayedCall {
    struct State;
    struct Ops;

public:
    // One scheduled call; pooled and reused.
    class DelayCallData {
    public:
        int UniqueId = 0;  // 0 while pooled
        int CalledFrameNumber = 0;
        int GroupId = 0;

    private:
        friend class MicroDelayedCall;
        friend struct MicroDelayedCall::Ops;
        std::function<void()> callBack_;
        float passedTime_ = 0.0f;

    public:
        float Duration = 0.0f;

    private:
        bool ignoreTimeScale_ = false;

    public:
        bool FireCallBackWhenGroupIdKill = false;
        bool IsFinished = false;

    private:
        // True when the call fell due with this advance.
        bool Advance(float scaledDelta, float unscaledDelta);
        void ForceFinish();
        void Clear();

        size_t activeIndex_ = 0;  // place in the list of records handed out
    };

    using ExceptionHook = std::function<void(std::exception_ptr)>;

    static constexpr int InitialSize = 64;
    // The active array grows up to this length, never past it.
    static constexpr int MaxCapacity = 1 << 30;

    // Receives every exception raised by a callback during Run, after it was written to the engine's
    // exception log. An exception thrown by the hook itself is ignored.
    static inline ExceptionHook UnhandledExceptionCallback;

    // Schedules `callback` after `duration` seconds of game time (unscaled time with ignoreTimeScale);
    // a duration of 0 or less fires on the next run. Returns the call's id; ids start at 2 and are
    // never reused until the next reset. Throws std::overflow_error when the active array would have to
    // grow past MaxCapacity, or when the ids are exhausted.
    static int DelayedCall(float duration, std::function<void()> callback, bool ignoreTimeScale = false,
                           int groupId = -1, bool fireCallBackWhenGroupIdKill = false);

    // Cancels the call with this id (ids of 0 or less are ignored); withCallBacks runs its callback.
    static void Kill(int delayedCallDataId, bool withCallBacks = false);
    // Cancels the first pending call of the group, one per invocation. Group 0 is refused with the error
    // line "Default group id is 0.".
    static void KillGroup(int groupId, bool withCallBacks = false);
    // Ends every pending call of the group now, running the callbacks of those scheduled with
    // fireCallBackWhenGroupIdKill.
    static void FinishGroupInstantly(int groupId);
    // Cancels every call in the active array (not those scheduled during the current run).
    static void KillAll(bool withCallBacks);

    // Back to the initial state: no calls, no records, ids from 2 again. Called from a callback during a
    // run, the rest of that run is dropped.
    static void ResetStaticVariables();
    // Puts 32 new records into the pool.
    static void Initialize();

    // Advances every call once and runs the callbacks of those that fell due. An exception from a
    // callback is logged (and handed to UnhandledExceptionCallback); the other callbacks still run and
    // the run's bookkeeping completes. Called from inside a run, it is refused with an error line.
    static void Run();

    // Diagnostics.
    static bool IsRunning();
    static int Capacity();
    // Records handed out (scheduled, queued or due and not yet returned) and records waiting in the pool.
    static int ActiveCount();
    static int PooledCount();
};

namespace MicroDelayedCallDetail {
// Twice `length`; std::overflow_error once `length` has reached MicroDelayedCall::MaxCapacity.
int DoubledCapacity(int length);
}  // namespace MicroDelayedCallDetail

}  // namespace Utils::MicroDelayedCall
