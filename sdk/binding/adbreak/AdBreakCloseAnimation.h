#pragma once

#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace GameSystem::AdBreakSystem {

// The ad-break popup's close: after a short delay, fades the canvas group out, then calls the completion.
// Stop kills the fade; its completion stays pending and runs first on the next Animate.
class AdBreakCloseAnimation : public Vantor::UIFramework::ATransitionComponent {
public:
    static constexpr float kDelay = 0.1f;
    static constexpr float kDuration = 0.4f;

    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

    void Animate(Engine::Transform* target,
                 Vantor::UIFramework::TransitionCallback callWhenFinished) override;
    void Stop(Engine::Transform* target) override;

private:
    void Finish();

    Engine::Tween tween_;
    Vantor::UIFramework::TransitionCallback pending_;
};

}  // namespace GameSystem::AdBreakSystem
