/*
 * Carries a tween's playhead through delay, start, loops and completion. A top-level tween comes
 * in through AdvanceGeneral, which uses up the delay and steps by a time difference, while a
 * nested one comes in through SeekNested with an absolute position; both end in MoveTo, which
 * renders and runs callbacks. A callback may kill, rewind or complete the very tween that is
 * running it. MoveTo and Rewind therefore raise serial_, and code that has just called out
 * compares it through Interrupted before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

TweenCore::Extras& TweenCore::Extra() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void TweenCore::Call(std::function<void()> Extras::*callback) {
    if (extras_ && (*extras_).*callback) ((*extras_).*callback)();
}

// Rewind leaves started_ set, so a restarted tween still refuses timing changes.
bool TweenCore::CanChangeTiming(const char* option) const {
    if (!started_ && owner_ == nullptr) return true;
    Log::Warning(std::string("Tween: ") + option +
                 " cannot change once the tween has started or joined a sequence");
    return false;
}

void TweenCore::SetDuration(float seconds) {
    if (CanChangeTiming("the duration")) duration_ = Seconds(seconds);
}

void TweenCore::SetDelay(float seconds) {
    if (!CanChangeTiming("the delay")) return;
    delay_ = Seconds(seconds);
    // delayLeft_ is counted down, while delay_ keeps the full value for a later Rewind.
    delayLeft_ = delay_;
}

void TweenCore::SetLoops(int count, LoopMode mode) {
    if (!CanChangeTiming("the loops")) return;
    // A count of 0 becomes 1 and any negative count becomes -1, so loops_ - 1 is a valid last loop
    // whenever loops_ is not negative.
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopMode_ = mode;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (CanChangeTiming("speed-based timing")) speedBased_ = speedBased;
}

void TweenCore::SetRelativeEnd(bool) {
    Log::Warning("Tween: a relative end applies to value tweens only");
}

void TweenCore::StartFromGivenValue() {
    Log::Warning("Tween: starting from the given value applies to value tweens only");
}

float TweenCore::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

bool TweenCore::IsEnd(const Playhead& at) const {
    return loops_ >= 0 && at.loop >= loops_ - 1 && at.time >= duration_;
}

// With a duration of 0.5, a playhead at 0.4 and dt 0.7, the time 1.1 holds two whole loops: the
// playhead moves two loops on, to time 0.1. If only two loops exist it stops at the end of the
// second, at time 0.5.
TweenCore::Playhead TweenCore::Step(float dt) const {
    if (duration_ <= 0.0f) {
        // Without a duration every loop ends at once; an endless one plays one loop per step, not forever.
        if (loops_ >= 0) return Playhead{loops_ - 1, 0.0f};
        return Playhead{status_.rendered ? playhead_.loop + 1 : 0, 0.0f};
    }
    Playhead next{playhead_.loop, playhead_.time + Seconds(dt)};
    if (next.time < duration_) return next;
    // Bounded so that a tiny duration against a long frame cannot overflow the loop count.
    const double wraps = std::min(std::floor(static_cast<double>(next.time) / duration_), 1e9);
    if (loops_ >= 0 && next.loop + static_cast<std::int64_t>(wraps) >= loops_)
        return Playhead{loops_ - 1, duration_};
    next.loop += static_cast<std::int64_t>(wraps);
    // Rounding could put the remainder just below 0 or on the duration itself; the clamp keeps it
    // inside the new loop.
    next.time =
        std::clamp(static_cast<float>(next.time - wraps * duration_), 0.0f, std::nextafter(duration_, 0.0f));
    return next;
}

// Three loops of 2 seconds: position 5 is loop 2 at time 1, and position 6 or later is the end of
// loop 2.
TweenCore::Playhead TweenCore::PlayheadAt(float position) const {
    const std::int64_t last = std::max(loops_, 1) - 1;  // nested tweens never loop endlessly
    if (duration_ <= 0.0f || position >= duration_ * static_cast<float>(last + 1))
        return Playhead{last, duration_};
    position = Seconds(position);
    const auto loop = std::min(static_cast<std::int64_t>(position / duration_), last);
    return Playhead{loop, std::clamp(position - static_cast<float>(loop) * duration_, 0.0f, duration_)};
}

bool TweenCore::LinkHolds() {
    if (!IsLinkBroken()) return true;
    if (owner_ == nullptr) TweenManager::Instance().KillCore(*this, false, true);
    return false;
}

bool TweenCore::EnsureStarted() {
    return started_ || Start();
}

bool TweenCore::Start() {
    // Set before anything is called, so that an onStart callback that completes the tween does not
    // start it a second time.
    started_ = true;
    CaptureStart();
    if (speedBased_) {
        // Until now duration_ held a speed: a distance of 10 at speed 5 becomes 2 seconds. The
        // distance needs the start values, so they are captured first.
        const float speed = duration_;
        if (speed > 0.0f) {
            duration_ = Distance() / speed;
        } else {
            Log::Error("Tween: a speed-based tween needs a speed above 0; it ends at once");
            duration_ = 0.0f;
        }
    }
    const std::uint32_t serial = serial_;
    Call(&Extras::onStart);
    return !Interrupted(serial);
}

// The new state is stored before Render, so callbacks see the tween where it now stands.
// forceComplete is for endless tweens, for which IsEnd is never true. onComplete runs on entering
// the completed state, not when the end is shown again; a seek back before the end arms it anew.
void TweenCore::MoveTo(const Playhead& to, bool forceComplete) {
    const std::uint32_t serial = ++serial_;
    const Playhead from = playhead_;
    const bool fresh = !status_.rendered;
    const bool wasComplete = status_.completed;
    playhead_ = to;
    status_.rendered = true;
    status_.completed = forceComplete || IsEnd(to);
    Render(from, to, fresh);
    if (Interrupted(serial)) return;
    if (extras_) {
        Call(&Extras::onUpdate);
        if (Interrupted(serial)) return;
    }
    if (status_.completed && !wasComplete) Finish(serial);
}

void TweenCore::AdvanceGeneral(float dt) {
    // The link comes before the pause, so a paused tween also dies with its object.
    if (status_.killed || !LinkHolds() || status_.paused || status_.completed) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= Seconds(dt);
        if (delayLeft_ > 0.0f) return;
        // The part of the frame beyond the delay is played: 0.3 left and a dt of 0.5 give a first
        // step of 0.2.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!EnsureStarted()) return;
    MoveTo(Step(dt), false);
}

// Neither the pause nor the delay is looked at here.
void TweenCore::SeekNested(float position) {
    nestedPosition_ = position;
    if (!LinkHolds() || !EnsureStarted()) return;
    MoveTo(PlayheadAt(position), false);
}

void TweenCore::Finish(std::uint32_t serial) {
    Call(&Extras::onComplete);
    if (Interrupted(serial)) return;
    // A nested tween is not auto-killed, so it can still be sought after reaching its end.
    if (owner_ == nullptr && autoKill_) TweenManager::Instance().KillCore(*this, false);
}

void TweenCore::Rewind(bool includeDelay) {
    if (status_.killed) return;
    ++serial_;
    // Must come before the playhead is cleared, because RewindContent renders from the old
    // position. A tween never shown has nothing to undo.
    if (status_.rendered && LinkHolds()) RewindContent();
    playhead_ = Playhead{};
    nestedPosition_ = 0.0f;
    status_.rendered = false;
    status_.completed = false;
    if (includeDelay) delayLeft_ = delay_;
}

void TweenCore::CompleteNow() {
    if (status_.killed || status_.completed || !LinkHolds()) return;
    delayLeft_ = 0.0f;
    if (!EnsureStarted()) return;
    // An endless tween has no last loop, so it finishes the current one; three loops jump to the
    // end of loop 2.
    MoveTo(loops_ < 0 ? Playhead{playhead_.loop, duration_} : Playhead{loops_ - 1, duration_}, true);
}

}  // namespace Engine
