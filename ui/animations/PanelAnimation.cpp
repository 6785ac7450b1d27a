/*
 * Shared base of animations that tween their own rect: it finds the rect, adds the extra time to a
 * run, kills tweens and supplies the completion callback.
 */
#include "ui/animations/PanelAnimation.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"

namespace UI::CustomAnimation {

void PanelAnimation::Awake() {
    Panel();
}

Engine::UI::UiRect* PanelAnimation::Panel() {
    // The cast gives null when the transform is not a UI rect, so callers must check the result.
    if (panel_.Get() == nullptr) panel_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    return panel_.Get();
}

void PanelAnimation::AnimateWithParams(std::span<const std::any> parameters) {
    Animate(AnimDuration() + FloatParameter(parameters, 0, "AnimateWithParams"));
}

void PanelAnimation::Stop() {
    // Tweens are matched by target, not by run, so others aimed at the same panel go too.
    if (Engine::UI::UiRect* panel = Panel())
        Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(panel, panel->InstanceId()));
}

std::function<void()> PanelAnimation::CompletionOfRun() {
    return [self = Engine::WeakRef<PanelAnimation>(this)] {
        if (auto* animation = self.Get()) animation->SendComplete();
    };
}

}  // namespace UI::CustomAnimation
