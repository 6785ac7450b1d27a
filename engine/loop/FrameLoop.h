#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Points of the frame where other systems hook in.
enum class FramePhase : uint8_t {
    Input,       // after time, the main-thread queue, scene operations and the frame's touches;
                 // before Start and Update
    Layout,      // after LateUpdate, before the GUI pass: interface rects settle here
    EndOfFrame,  // after end-of-frame routine waits, before deferred destruction
};

// The engine's steps of the layout phase, in the order they run, before the phase's other callbacks:
// layout controllers size and place rects, the rects settle and notify, then graphics rebuild their
// meshes from the settled rects.
enum class LayoutStage : uint8_t { Controllers, Rects, Meshes };

// The headless frame loop: each Step runs one frame, in this order:
//   1. time advance                        2. main-thread queue drain
//   3. scene loads and unloads advance     4. input phase: the touches of the frame, then callbacks
//   5. Start of components new since the last frame
//   6. async tasks resumed (delays, next frame, awaited operations)
//   7. Update                              8. timed routines resumed
//   9. tweens                             10. LateUpdate
//  11. layout: its stages, then callbacks  12. GUI pass
//  13. end of frame: end-of-frame routine waits, then callbacks
//  14. deferred destruction
class FrameLoop {
public:
    using Callback = std::function<void()>;
    using CallbackId = uint64_t;

    // Runs one frame of deltaSeconds (unscaled). A negative or non-finite step runs as 0, with an error
    // line at the first of a run of such steps. Not re-entrant: a Step from inside a frame is refused
    // with an error line.
    static void Step(float deltaSeconds);
    // Runs `frames` frames of the same step.
    static void StepFrames(int frames, float deltaSeconds);
    static bool InFrame() { return inFrame_; }

    // Callbacks of a phase, in the order added. Removed by id (also from inside a callback); cleared by
    // the engine reset. Engine subsystems that must outlive resets use AddSystem instead.
    static CallbackId AddCallback(FramePhase phase, Callback callback);
    static void RemoveCallback(CallbackId id);
    static CallbackId AddSystem(FramePhase phase, Callback callback);
    // An engine system of a layout stage (outlives resets like AddSystem).
    static CallbackId AddLayoutSystem(LayoutStage stage, Callback callback);

    // Application broadcasts to every active and enabled component by execution order (tests and the
    // runner call these). Focus first calls OnBeforeApplicationFocus on all, then OnApplicationFocus.
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    static void Reset();

private:
    static inline bool inFrame_ = false;
};

}  // namespace Engine
