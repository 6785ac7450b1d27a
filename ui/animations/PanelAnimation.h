#pragma once

#include <functional>

#include "engine/objects/WeakRef.h"
#include "ui/animations/CustomAnimationBase.h"

namespace Engine::UI {
class UiRect;
}

namespace UI::CustomAnimation {

// A custom animation that tweens its own rect (the panel, taken when created and again if lost) over a
// duration and completes at the tween's end.
class PanelAnimation : public CustomAnimationBase {
public:
    void Initialize() override {}
    void Animate() override { Animate(AnimDuration()); }
    // p[0]: seconds added to the configured duration.
    void AnimateWithParams(std::span<const std::any> parameters) override;
    virtual void Animate(float duration) = 0;
    // Kills the panel's tweens where they stand; no completion.
    void Stop() override;

protected:
    void Awake() override;
    Engine::UI::UiRect* Panel();
    // The completion every run's tween ends with.
    std::function<void()> CompletionOfRun();

private:
    Engine::WeakRef<Engine::UI::UiRect> panel_;
};

}  // namespace UI::CustomAnimation
