#include "ui/framework/transitions/SimpleFadeTransition.h"

#include <algorithm>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::UIFramework {

SimpleFadeTransition* SimpleFadeTransition::AddTo(Engine::GameObject& root, float seconds, bool fadeOut) {
    auto* transition = root.AddComponent<SimpleFadeTransition>();
    transition->SetFadeDuration(seconds);
    transition->SetFadeOut(fadeOut);
    return transition;
}

void SimpleFadeTransition::Animate(Engine::Transform* target, TransitionCallback callWhenFinished) {
    Engine::GameObject* object = target->GetGameObject();
    Engine::UI::CanvasGroup* group = object->GetComponent<Engine::UI::CanvasGroup>();
    if (group == nullptr) group = object->AddComponent<Engine::UI::CanvasGroup>();
    canvasGroup_ = group;
    if (currentAction_) {
        // endValue_ still belongs to the previous run here, so this must come before the new
        // values are set.
        group->SetAlpha(endValue_);
        std::exchange(currentAction_, nullptr)();
    }
    startValue_ = fadeOut_ ? 1.0f : 0.0f;
    endValue_ = fadeOut_ ? 0.0f : 1.0f;
    currentAction_ = std::move(callWhenFinished);
    timer_ = fadeDuration_;
    // Read again through the weak reference, since the completion just run may have destroyed the
    // group.
    if (auto* current = canvasGroup_.Get()) current->SetAlpha(startValue_);
    shouldAnimate_ = true;
}

void SimpleFadeTransition::Stop(Engine::Transform* /*target*/) {
    shouldAnimate_ = false;
}

void SimpleFadeTransition::Update() {
    if (!shouldAnimate_) return;
    Engine::UI::CanvasGroup* group = canvasGroup_.Get();
    if (timer_ > 0.0f) {
        timer_ -= Engine::Time::DeltaTime();
        // With a duration of 0.5 and 0.375 left, t is 0.75 and a fade-in shows alpha 0.25.
        const float t = fadeDuration_ > 0.0f ? std::clamp(timer_ / fadeDuration_, 0.0f, 1.0f) : 0.0f;
        if (group != nullptr) group->SetAlpha(endValue_ + (startValue_ - endValue_) * t);
        return;
    }
    if (group != nullptr) group->SetAlpha(endValue_);
    // Cleared before the call: the completion may start the next fade on this component.
    shouldAnimate_ = false;
    if (TransitionCallback action = std::exchange(currentAction_, nullptr)) action();
}

}  // namespace Vantor::UIFramework
