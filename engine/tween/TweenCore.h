#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

// How a tween with several loops plays the later ones: from the start again, back and forth, or each
// loop continuing from where the previous one ended.
enum class LoopMode { Restart, Yoyo, Incremental };

// Names one tween slot of the manager; a handle whose slot was freed or reused reads as inactive.
struct TweenRef {
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t slot = kNone;
    std::uint32_t generation = 0;

    bool operator==(const TweenRef&) const = default;
};

class TweenManager;
class SequenceCore;

// The timing, options and callbacks shared by every tween; subclasses say what a moment of the tween
// looks like (Render). Reached through Tween handles, owned by the TweenManager.
//
// Time model: after the delay, a tween plays `loops` loops of `duration` seconds each (loops < 0:
// endless). A tween inside a sequence has no time of its own: the sequence seeks it.
class TweenCore {
public:
    struct Playhead {
        std::int64_t loop = 0;
        float time = 0.0f;  // seconds into the loop, 0..duration
    };

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Options. Timing options (duration, delay, loops, speed) are fixed once the tween has started or
    // joined a sequence; a late change is refused with a warning.
    void SetDuration(float seconds);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopMode mode);
    // The duration is read as a speed in units per second; the real duration follows from the distance
    // between the start and end values when the tween starts.
    void SetSpeedBased(bool speedBased);
    void SetEase(Easing ease) { ease_ = std::move(ease); }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetId(std::string id) { Extra().id = std::move(id); }
    void SetTarget(TweenTarget target) { Extra().target = target; }
    // The tween lives only while `isAlive` answers true; once it answers false the tween is killed
    // without running any callback, since those would reach a destroyed object.
    void SetLink(std::function<bool()> isAlive) { Extra().link = std::move(isAlive); }
    void SetOnStart(std::function<void()> fn) { Extra().onStart = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { Extra().onUpdate = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { Extra().onComplete = std::move(fn); }
    void SetOnKill(std::function<void()> fn) { Extra().onKill = std::move(fn); }
    // Value tweens only: the end value is an offset from the start value.
    virtual void SetRelativeEnd(bool relative);
    // Value tweens only: run from the given value to the current one; the given value applies at once.
    virtual void StartFromGivenValue();

    TweenRef Ref() const { return ref_; }
    bool IsKilled() const { return status_.killed; }
    bool IsComplete() const { return status_.completed; }
    bool IsStarted() const { return started_; }
    bool IsPaused() const { return status_.paused; }
    bool IsNested() const { return owner_ != nullptr; }
    bool IsLinkBroken() const { return extras_ && extras_->link && !extras_->link(); }
    float Duration() const { return duration_; }
    // All loops, the delay excluded; infinity for endless loops.
    float TotalDuration() const;

    void Pause() { status_.paused = true; }
    void Play() { status_.paused = false; }

    // Top-level tweens: move on by dt seconds (0 or more: the manager clears NaN and negative steps) of
    // this tween's clock.
    void Advance(float dt) {
        AdvanceShowing(dt, [this](Playhead from, Playhead to) { Render(from, to, false); });
    }
    // Nested tweens: show the moment `position` seconds after the tween's start.
    void SeekNested(float position);
    float NestedPosition() const { return nestedPosition_; }
    // Back to the start, applying the start values without callbacks; with includeDelay the delay runs
    // again. A tween that has not started only gets its delay back.
    void Rewind(bool includeDelay);
    // Jump to the end with the usual callbacks (an endless tween ends its current loop).
    void CompleteNow();

protected:
    TweenCore() = default;
    // Value tweens of the types in TweenLanes name theirs, so that the manager advances them directly.
    explicit TweenCore(std::uint8_t lane) : lane_(lane) {}

    // The frame of a top-level tween. The usual one, inside one loop of a playing tween with no per-frame
    // hook, is only `show(from, to)` (Render, or what a subclass knows it to be, without the virtual
    // call); every other moment (delay, start, loop end, completion, callbacks, link) takes the general
    // path.
    template <class Show>
    void AdvanceShowing(float dt, Show show) {
        const float time = playhead_.time + dt;
        // A shown tween has no delay left: a rewind that gives the delay back also clears `rendered`.
        if (!(time < duration_) || !status_.IsPlainlyPlaying() || HasFrameHooks()) {
            AdvanceGeneral(dt);
            return;
        }
        const Playhead from = playhead_;
        const Playhead to{from.loop, time};
        ++serial_;
        playhead_ = to;
        show(from, to);
    }

    // Called once, when the tween first starts: take the start values.
    virtual void CaptureStart() {}
    // The distance covered from start to end, for speed-based tweens.
    virtual float Distance() const { return 0.0f; }
    // Show the moment `to`, coming from `from`; `fresh` means nothing was shown since the start. The
    // playheads come by value: in registers, off the per-frame path's memory round trip.
    virtual void Render(Playhead from, Playhead to, bool fresh) = 0;
    virtual void RewindContent() { Render(playhead_, Playhead{}, true); }
    // Kill actions of the subclass (restore a value, kill nested tweens); silent runs no callbacks.
    virtual void KillContent(bool silent) { (void)silent; }

    // Progress through one loop, 0..1, running backwards on the odd loops of a yoyo.
    float LoopProgress(const Playhead& at) const {
        // A playhead's time is never negative; min rather than clamp spares every frame a branch.
        float progress = duration_ > 0.0f ? std::min(at.time / duration_, 1.0f) : 1.0f;
        if (loopMode_ == LoopMode::Yoyo && at.loop % 2 != 0) progress = 1.0f - progress;
        return progress;
    }
    float EasedProgress(const Playhead& at) const { return ease_.Evaluate(LoopProgress(at)); }
    LoopMode Mode() const { return loopMode_; }
    // Render and callbacks check this to stop when a callback killed, restarted or completed the tween.
    std::uint32_t Serial() const { return serial_; }
    bool CanChangeTiming(const char* option) const;

private:
    friend class TweenManager;
    friend class SequenceCore;

    // Negative and NaN times mean "none".
    static float Seconds(float value) { return value > 0.0f ? value : 0.0f; }
    // The steps of a frame are inline (defined in TweenCore.cpp, their only user), so that a frame of a
    // playing tween costs one call besides its Render.
    inline bool EnsureStarted();
    // The first start: takes the start values, runs the start callback; false when that interrupted.
    bool Start();
    inline Playhead Step(float dt) const;
    Playhead PlayheadAt(float position) const;
    inline bool IsEnd(const Playhead& at) const;
    inline void MoveTo(const Playhead& to, bool forceComplete);
    void AdvanceGeneral(float dt);
    bool HasFrameHooks() const { return extras_ && (extras_->link || extras_->onUpdate); }
    // The completion callback and auto-kill, once the end was reached.
    void Finish(std::uint32_t serial);
    bool Interrupted(std::uint32_t serial) const { return status_.killed || serial_ != serial; }
    // False once the linked object is gone; a top-level tween is then killed silently, a nested one
    // simply stops touching its values.
    inline bool LinkHolds();

    // Where the tween stands, in one word so that a frame checks it at once.
    struct Status {
        bool rendered = false;  // shown since its start
        bool completed = false;
        bool paused = false;
        bool killed = false;

        // Shown, and neither complete, paused nor killed: the usual frame.
        bool IsPlainlyPlaying() const {
            return std::bit_cast<std::uint32_t>(*this) ==
                   std::bit_cast<std::uint32_t>(Status{.rendered = true});
        }
    };
    static_assert(sizeof(Status) == sizeof(std::uint32_t));

    // What most tweens never set, kept apart so that the state read every frame stays small.
    struct Extras {
        std::string id;
        TweenTarget target;
        std::function<bool()> link;
        std::function<void()> onStart, onUpdate, onComplete, onKill;
    };
    Extras& Extra();
    // Runs the callback when it is set (a missing Extras means none is).
    void Call(std::function<void()> Extras::*callback);

    // What only starts, options and kills read, first; then the state every frame reads, last, so that it
    // lies next to the subclass's own per-frame state and the pair spans as few cache lines as it can.
    TweenRef ref_;
    float delay_ = 0.0f;
    float nestedPosition_ = 0.0f;
    int loops_ = 1;
    bool speedBased_ = false;
    bool autoKill_ = true;
    bool started_ = false;

    SequenceCore* owner_ = nullptr;
    float duration_ = 0.0f;
    float delayLeft_ = 0.0f;
    Playhead playhead_;
    std::uint32_t serial_ = 0;
    LoopMode loopMode_ = LoopMode::Restart;
    std::uint8_t lane_ = 0;  // in TweenLanes; 0 for none
    bool ignoreTimeScale_ = false;
    Status status_;
    Easing ease_;
    std::unique_ptr<Extras> extras_;
};

}  // namespace Engine
