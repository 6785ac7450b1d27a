#include "ui/animations/PopupOpenAnimation.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Popups::Animation {

void PopupOpenAnimation::Animate(Engine::Transform* target, Vantor::UIFramework::TransitionCallback onDone) {
    sequence_.Kill();
    RunPendingCompletion();
    pendingCompletion_ = std::move(onDone);
    target->SetLocalScale(Engine::Vector3::One() * kStartScale);
    const Engine::WeakRef<PopupOpenAnimation> self(this);
    sequence_ = Engine::Tweens::Sequence()
                    .Then(Engine::TransformTweens::Scale(*target, kUndershootScale, duration_))
                    .Then(Engine::TransformTweens::Scale(*target, 1.0f, duration_))
                    .OnComplete([self] {
                        if (auto* animation = self.Get()) animation->RunPendingCompletion();
                    });
}

void PopupOpenAnimation::Stop(Engine::Transform* /*target*/) {
    sequence_.Kill();
}

// Cleared before the call: the completion may start the next transition on this component.
void PopupOpenAnimation::RunPendingCompletion() {
    if (auto completion = std::exchange(pendingCompletion_, nullptr)) completion();
}

}  // namespace UI::Popups::Animation
