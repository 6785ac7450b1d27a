#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/curves/AnimationCurve.h"
#include "engine/log/Log.h"
#include "engine/objects/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

// What every tween handle offers: options (chainable, each returning the handle), callbacks and control.
// A handle is a small value; copies name the same tween, and a handle of a killed tween does nothing.
// A tween inside a sequence is driven by its sequence: controlling it on its own is refused.
template <class Self>
class TweenControls {
public:
    TweenRef Ref() const { return ref_; }
    bool operator==(const TweenControls&) const = default;

    // Not killed (a completed tween whose auto-kill is off stays active).
    bool IsActive() const {
        const TweenCore* core = Core();
        return core != nullptr && !core->IsKilled();
    }
    // Active, neither paused nor complete; the delay counts as playing.
    bool IsPlaying() const {
        const TweenCore* core = Core();
        return core != nullptr && !core->IsKilled() && !core->IsPaused() && !core->IsComplete();
    }
    bool IsComplete() const {
        const TweenCore* core = Core();
        return core != nullptr && core->IsComplete();
    }
    // One loop, in seconds (0 for a handle of no tween).
    float Duration() const {
        const TweenCore* core = Core();
        return core != nullptr ? core->Duration() : 0.0f;
    }

    Self& SetEase(Easing ease) {
        return Apply([&](TweenCore& c) { c.SetEase(std::move(ease)); });
    }
    // The overshoot of Back, the amplitude of Elastic.
    Self& SetEase(Ease ease, float shape) { return SetEase(Easing(ease, shape)); }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return SetEase(Easing(ease, amplitude, period));
    }
    Self& SetEase(AnimationCurve curve) { return SetEase(Easing(std::move(curve))); }
    Self& SetEase(std::function<float(float)> function) { return SetEase(Easing(std::move(function))); }
    Self& SetDelay(float seconds) {
        return Apply([&](TweenCore& c) { c.SetDelay(seconds); });
    }
    // count < 0 loops until killed.
    Self& SetLoops(int count, LoopMode mode = LoopMode::Restart) {
        return Apply([&](TweenCore& c) { c.SetLoops(count, mode); });
    }
    // Run on real time, untouched by the time scale.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        return Apply([&](TweenCore& c) { c.SetIgnoreTimeScale(ignore); });
    }
    // With auto-kill off a finished tween stays active (it can restart) until killed.
    Self& SetAutoKill(bool autoKill) {
        return Apply([&](TweenCore& c) { c.SetAutoKill(autoKill); });
    }
    Self& SetSpeedBased(bool speedBased = true) {
        return Apply([&](TweenCore& c) { c.SetSpeedBased(speedBased); });
    }
    Self& SetRelativeEnd(bool relative = true) {
        return Apply([&](TweenCore& c) { c.SetRelativeEnd(relative); });
    }
    Self& FromGivenValue() {
        return Apply([&](TweenCore& c) { c.StartFromGivenValue(); });
    }
    Self& SetId(std::string id) {
        return Apply([&](TweenCore& c) { c.SetId(std::move(id)); });
    }
    Self& SetTarget(TweenTarget target) {
        return Apply([&](TweenCore& c) { c.SetTarget(target); });
    }
    // Killed, without callbacks, once isAlive answers false (checked every Update and before any kill).
    Self& LinkTo(std::function<bool()> isAlive) {
        return Apply([&](TweenCore& c) { c.SetLink(std::move(isAlive)); });
    }
    // Lives only as long as the engine object (a game object, a component).
    Self& LinkTo(const Object& object) {
        return LinkTo([handle = object.Handle()] { return Object::IsAlive(handle); });
    }
    // Animates `object`: it becomes the target (KillByTarget(&object) finds the tween) and the tween
    // lives only as long as the object. Helpers that tween an engine object's property bind to it.
    template <class T>
    requires std::is_base_of_v<Object, T> Self& BindTo(const T& object) {
        SetTarget(TweenTarget(&object, object.InstanceId()));
        return LinkTo(static_cast<const Object&>(object));
    }

    Self& OnStart(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnStart(std::move(fn)); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnUpdate(std::move(fn)); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnComplete(std::move(fn)); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Apply([&](TweenCore& c) { c.SetOnKill(std::move(fn)); });
    }

    // Jump to the end and run the end actions (OnUpdate, OnComplete, then the auto-kill).
    void Complete() {
        Control([](TweenManager& m, TweenCore& c) {
            TweenCallbackScope s(m);
            c.CompleteNow();
        });
    }
    // Stop where it stands (complete: first jump to the end); OnKill runs.
    void Kill(bool complete = false) {
        Control([complete](TweenManager& m, TweenCore& c) { m.KillCore(c, complete); });
    }
    void Pause() {
        Control([](TweenManager&, TweenCore& c) { c.Pause(); });
    }
    void Play() {
        Control([](TweenManager&, TweenCore& c) { c.Play(); });
    }
    // Back to the start (start values applied at once, the delay again) and playing.
    void Restart() {
        Control([](TweenManager& m, TweenCore& c) {
            TweenCallbackScope s(m);
            c.Rewind(true);
            c.Play();
        });
    }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenRef ref) : ref_(ref) {}

    TweenCore* Core() const { return TweenManager::Instance().Find(ref_); }

    template <class Fn>
    Self& Apply(Fn&& fn) {
        TweenCore* core = Core();
        if (core != nullptr && !core->IsKilled()) fn(*core);
        return static_cast<Self&>(*this);
    }

    template <class Fn>
    void Control(Fn&& fn) {
        TweenCore* core = Core();
        if (core == nullptr || core->IsKilled()) return;
        if (core->IsNested()) {
            Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
            return;
        }
        fn(TweenManager::Instance(), *core);
    }

    TweenRef ref_;
};

}  // namespace Engine
