/*
 * Runs one frame as a fixed sequence of calls into the engine's subsystems, with registered
 * callbacks run at set points between them. Callbacks and systems share one list in
 * function-static state; phase and stage pick who runs, and the order added decides among equals.
 * Removal only marks an entry while callbacks run, and the list is compacted once the outermost
 * run ends. Exceptions from callbacks and tweens are logged here, so the rest of the frame still
 * runs.
 */
#include "engine/loop/FrameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/TouchInput.h"
#include "engine/log/ExceptionLog.h"
#include "engine/log/Log.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/TaskScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
// Callbacks that are no layout stage run after the stages.
constexpr uint8_t kPlainStage = static_cast<uint8_t>(LayoutStage::Meshes) + 1;

// An id of 0 marks a removed entry that still holds its place in the list.
struct PhaseCallback {
    FrameLoop::CallbackId id = 0;
    FramePhase phase = FramePhase::Input;
    bool system = false;
    uint8_t stage = kPlainStage;
    // Shared so a running callback stays alive (without a copy) while others are added or removed.
    std::shared_ptr<FrameLoop::Callback> callback;
};

struct LoopState {
    std::vector<PhaseCallback> callbacks;  // systems and callbacks, in the order added
    FrameLoop::CallbackId lastId = 0;
    size_t removed = 0;
    // Depth of RunCallbacks calls in progress; RemoveCallback may erase entries only at 0.
    int running = 0;
    // A run of invalid steps is reported at its first frame, not at every one.
    bool invalidStepReported = false;
};

LoopState& State() {
    static LoopState state;
    return state;
}

void RunCallbacks(FramePhase phase, uint8_t stage = kPlainStage) {
    LoopState& state = State();
    ++state.running;
    // The count is fixed up front: a callback added during this run waits for the next run of its
    // phase and stage.
    const size_t count = state.callbacks.size();
    for (size_t i = 0; i < count; ++i) {
        if (state.callbacks[i].id == 0 || state.callbacks[i].phase != phase ||
            state.callbacks[i].stage != stage)
            continue;
        // A callback that adds another can reallocate the vector, so the entry itself is not
        // touched again after this copy.
        const std::shared_ptr<FrameLoop::Callback> callback = state.callbacks[i].callback;
        try {
            (*callback)();
        } catch (...) {
            LogCurrentException();
        }
    }
    // Erasing earlier would shift entries under the loop's index.
    if (--state.running == 0 && state.removed > 0) {
        std::erase_if(state.callbacks, [](const PhaseCallback& c) { return c.id == 0; });
        state.removed = 0;
    }
}

FrameLoop::CallbackId Add(FramePhase phase, FrameLoop::Callback callback, bool system,
                          uint8_t stage = kPlainStage) {
    LoopState& state = State();
    // Ids start at 1 and are not reused, even across Reset, so a stale id removes nothing.
    const FrameLoop::CallbackId id = ++state.lastId;
    state.callbacks.push_back(
        {id, phase, system, stage, std::make_shared<FrameLoop::Callback>(std::move(callback))});
    return id;
}

struct FrameGuard {
    explicit FrameGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FrameGuard() { flag_ = false; }
    bool& flag_;
};
}  // namespace

void FrameLoop::Step(float deltaSeconds) {
    if (inFrame_) {
        Log::Error("A frame cannot be stepped from inside a frame; step ignored");
        return;
    }
    double step = deltaSeconds;
    bool& reported = State().invalidStepReported;
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        // exchange returns the old flag: of the steps inf, NaN, -1 only inf logs, and a valid step
        // re-arms the report.
        if (!std::exchange(reported, true))
            Log::Error(fmt::format("Frame step {} is invalid; frames run with a step of 0 until a valid one",
                                   deltaSeconds));
        step = 0.0;
    } else {
        reported = false;
    }
    // Set only past the re-entry check; the destructor clears the flag even when a phase throws.
    FrameGuard guard(inFrame_);
    Time::Advance(step);
    MainThreadQueue::Drain();
    SceneManager::AdvanceOperations();
    TouchInput::RunInputPhase();
    RunCallbacks(FramePhase::Input);
    Lifecycle::RunStartPhase();
    TaskScheduler::RunTaskPhase();
    Lifecycle::RunUpdatePhase();
    RoutineScheduler::RunRoutinePhase();
    try {
        TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    } catch (...) {
        LogCurrentException();
    }
    Lifecycle::RunLateUpdatePhase();
    // The stages are 0, 1 and 2; plain callbacks carry 3 and run through the default argument
    // below.
    for (const LayoutStage stage : {LayoutStage::Controllers, LayoutStage::Rects, LayoutStage::Meshes})
        RunCallbacks(FramePhase::Layout, static_cast<uint8_t>(stage));
    RunCallbacks(FramePhase::Layout);
    Lifecycle::RunGuiPhase();
    RoutineScheduler::RunEndOfFramePhase();
    RunCallbacks(FramePhase::EndOfFrame);
    Lifecycle::RunDestroyPhase();
}

void FrameLoop::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

FrameLoop::CallbackId FrameLoop::AddCallback(FramePhase phase, Callback callback) {
    return Add(phase, std::move(callback), false);
}

FrameLoop::CallbackId FrameLoop::AddSystem(FramePhase phase, Callback callback) {
    return Add(phase, std::move(callback), true);
}

FrameLoop::CallbackId FrameLoop::AddLayoutSystem(LayoutStage stage, Callback callback) {
    return Add(FramePhase::Layout, std::move(callback), true, static_cast<uint8_t>(stage));
}

void FrameLoop::RemoveCallback(CallbackId id) {
    LoopState& state = State();
    for (PhaseCallback& c : state.callbacks) {
        // Without the test for 0, an id of 0 would match entries already marked and count them
        // again.
        if (c.id != id || id == 0) continue;
        c.id = 0;
        ++state.removed;
    }
    // When called from inside a callback, the erasing is left to RunCallbacks.
    if (state.running == 0 && state.removed > 0) {
        std::erase_if(state.callbacks, [](const PhaseCallback& c) { return c.id == 0; });
        state.removed = 0;
    }
}

void FrameLoop::BroadcastFocus(bool hasFocus) {
    Lifecycle::BroadcastFocus(hasFocus);
}
void FrameLoop::BroadcastPause(bool paused) {
    Lifecycle::BroadcastPause(paused);
}
void FrameLoop::BroadcastQuit() {
    Lifecycle::BroadcastQuit();
}

// Systems stay, and so does lastId. Entries are erased at once, so this must not be called while
// callbacks run; Runtime::ResetWorld refuses inside a frame.
void FrameLoop::Reset() {
    LoopState& state = State();
    std::erase_if(state.callbacks, [](const PhaseCallback& c) { return !c.system || c.id == 0; });
    state.removed = 0;
    state.invalidStepReported = false;
}

}  // namespace Engine
