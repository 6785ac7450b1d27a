#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLanes.h"
#include "engine/tween/TweenValues.h"

namespace Engine {

// A tween of one value reached through a getter and a setter. The start value is read when the tween
// starts (after its delay), so a tween queued behind another picks up where that one left the value.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end)
        : TweenCore(TweenLanes::Of<T>()), set_(std::move(set)), given_(end), get_(std::move(get)) {}

    // A tween between two fixed values, with no getter: the start is never read.
    static std::unique_ptr<ValueTween> Between(T from, T to, Setter set) {
        auto tween = std::make_unique<ValueTween>(nullptr, std::move(set), to);
        tween->start_ = from;
        tween->end_ = to;
        tween->fixedEnds_ = true;
        return tween;
    }

    void SetRelativeEnd(bool relative) override {
        if (CanChangeTiming("a relative end") && !fixedEnds_) relative_ = relative;
    }

    // Top-level tweens: Advance without the virtual call (the manager's lane for this type).
    void AdvanceValue(float dt) {
        AdvanceShowing(dt, [this](Playhead, Playhead to) { Show(to); });
    }

    void StartFromGivenValue() override {
        if (!CanChangeTiming("the start value") || fixedEnds_) return;
        end_ = get_();
        start_ = relative_ ? TweenValue<T>::Add(end_, given_) : given_;
        fixedEnds_ = true;
        set_(start_);
    }

protected:
    void CaptureStart() override {
        if (fixedEnds_) return;
        start_ = get_();
        end_ = relative_ ? TweenValue<T>::Add(start_, given_) : given_;
    }

    float Distance() const override { return TweenValue<T>::Distance(start_, end_); }

    void Render(Playhead, Playhead to, bool) override { Show(to); }

private:
    void Show(Playhead to) {
        T value = TweenValue<T>::Blend(start_, end_, EasedProgress(to));
        if (Mode() == LoopMode::Incremental && to.loop > 0)
            value = TweenValue<T>::Shift(value, start_, end_, to.loop);
        set_(value);
    }

    // What each frame reads first, next to the core's state; the getter serves only at the start.
    Setter set_;
    T start_{};
    T end_{};
    T given_;
    bool relative_ = false;
    bool fixedEnds_ = false;
    Getter get_;
};

}  // namespace Engine
