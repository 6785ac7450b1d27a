#pragma once

#include "engine/curves/AnimationCurve.h"
#include "ui/framework/transitions/HeldCompletionTransition.h"

namespace UI::Popups::Animation {

// Drops a level-end popup in from above (in-transition) or throws it out downwards (out-transition),
// eased by a curve that overshoots by 10 % at 60 % of the time. The in and out instances sit on the
// popup's object and share its resting position, read once when they are created.
//
// A tween killed by Stop or by the next Animate keeps its completion pending: the next Animate of this
// component runs it first, so a close that a reopening interrupted is still reported, once.
class FinishPopupAnimation : public HeldCompletionTransition {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool FadeOut() const { return fadeOut_; }
    void SetFadeOut(bool fadeOut) { fadeOut_ = fadeOut; }
    float UpOffset() const { return upOffset_; }
    void SetUpOffset(float offset) { upOffset_ = offset; }
    float DownOffset() const { return downOffset_; }
    void SetDownOffset(float offset) { downOffset_ = offset; }

    // (0, 0), (0.6, 1.1), (1, 1) with flat tangents.
    static Engine::AnimationCurve DropCurve();

    void Animate(Engine::Transform* target, Vantor::UIFramework::TransitionCallback onDone) override;

private:
    void Awake() override;

    float duration_ = 0.5f;
    bool fadeOut_ = false;
    float upOffset_ = 1000.0f;
    float downOffset_ = -2000.0f;
    Engine::AnimationCurve curve_ = DropCurve();
    float originalX_ = 0.0f;
    float originalY_ = 0.0f;
};

}  // namespace UI::Popups::Animation
