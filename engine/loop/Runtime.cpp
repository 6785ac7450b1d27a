/*
 * Brings the engine's global state back to its defaults, in an order that stops work before
 * clearing what the work uses. Pending results are delivered, tasks and routines dropped, scenes
 * reset, then the remaining state cleared. It refuses to run inside a frame, since the frame's
 * phases are still using that state.
 */
#include "engine/loop/Runtime.h"

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/routines/MainThreadQueue.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/TaskScheduler.h"
#include "engine/routines/WorkerTasks.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// The constant exists for its initializer, which registers ResetWorld so that
// Resettables::ResetAll reaches it.
const bool worldResetRegistered = Resettables::Register("Engine.World", [] { Runtime::ResetWorld(); });
}  // namespace

void Runtime::ResetWorld() {
    static bool resetting = false;
    // A reset asked for by a hook or job while one is already running returns here at once.
    if (resetting) return;
    if (FrameLoop::InFrame()) {
        Log::Error("The engine world cannot be reset inside a frame; reset skipped");
        return;
    }
    resetting = true;
    // Finished worker jobs hand their results over first, so no task is left waiting on them.
    WorkerTasks::WaitIdle();
    MainThreadQueue::Drain();
    TaskScheduler::Reset();
    RoutineScheduler::Reset();
    SceneManager::Reset();
    // Destroy hooks may have started new work.
    TaskScheduler::Reset();
    RoutineScheduler::Reset();
    MainThreadQueue::Reset();
    Lifecycle::Reset();
    Physics::Reset();
    Templates::Reset();
    FrameLoop::Reset();
    Tasks::SetUnobservedExceptionHandler(nullptr);
    Time::Reset();
    Application::Reset();
    resetting = false;
}

}  // namespace Engine
