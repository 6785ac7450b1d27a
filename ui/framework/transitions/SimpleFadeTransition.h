#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Vantor::UIFramework {

// Fades the target's canvas group linearly, advanced once per frame. The completion comes on the first
// frame after the time has run out, never inside Animate; Stop freezes the fade and keeps the completion
// pending until the next Animate, which runs it first.
class SimpleFadeTransition : public ATransitionComponent {
public:
    // A fade of `seconds` added to `root`, out (1 to 0) or in.
    static SimpleFadeTransition* AddTo(Engine::GameObject& root, float seconds, bool fadeOut);

    float FadeDuration() const { return fadeDuration_; }
    void SetFadeDuration(float seconds) { fadeDuration_ = seconds; }
    // false: alpha 0 to 1; true: 1 to 0.
    bool FadeOut() const { return fadeOut_; }
    void SetFadeOut(bool fadeOut) { fadeOut_ = fadeOut; }

    void Animate(Engine::Transform* target, TransitionCallback callWhenFinished) override;
    void Stop(Engine::Transform* target) override;

    bool IsAnimating() const { return shouldAnimate_; }

private:
    void Update() override;

    float fadeDuration_ = 0.5f;
    bool fadeOut_ = false;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup_;
    float timer_ = 0.0f;
    TransitionCallback currentAction_;
    float startValue_ = 0.0f;
    float endValue_ = 1.0f;
    bool shouldAnimate_ = false;
};

}  // namespace Vantor::UIFramework
