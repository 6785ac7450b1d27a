#include "ui/framework/transitions/HeldCompletionTransition.h"

#include <utility>

#include "engine/objects/WeakRef.h"

namespace UI::Popups::Animation {

void HeldCompletionTransition::Stop(Engine::Transform* /*target*/) {
    tween_.Kill();
}

void HeldCompletionTransition::BeginRun(Vantor::UIFramework::TransitionCallback onDone) {
    tween_.Kill();
    RunPendingCompletion();
    pendingCompletion_ = std::move(onDone);
}

void HeldCompletionTransition::PlayRun(Engine::Tween tween) {
    const Engine::WeakRef<HeldCompletionTransition> self(this);
    tween_ = tween.OnComplete([self] {
        if (auto* transition = self.Get()) transition->RunPendingCompletion();
    });
}

// Cleared before the call: the completion may start the next transition on this component.
void HeldCompletionTransition::RunPendingCompletion() {
    if (auto completion = std::exchange(pendingCompletion_, nullptr)) completion();
}

}  // namespace UI::Popups::Animation
