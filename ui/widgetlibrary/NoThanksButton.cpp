#include "ui/widgetlibrary/NoThanksButton.h"

#include "engine/math/MathUtil.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Widgets {

namespace {

bool HasDuration(float duration) {
    return duration > Engine::Math::Epsilon;
}

}  // namespace

void NoThanksButton::Awake() {
    if (!HasDuration(fadeInDuration)) return;
    if (Engine::UI::CanvasGroup* group = parentCanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
    }
}

void NoThanksButton::OnEnable() {
    if (playFadeInOnEnable) PlayFadeIn();
}

void NoThanksButton::PlayFadeIn() {
    Engine::UI::CanvasGroup* group = parentCanvasGroup.Get();
    if (group == nullptr) return;
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    fadeInAnimationStartTime_ = Engine::Time::ScaledTime();
    isFadeInAnimationActive_ = true;
    // A fade without delay or duration ends here rather than a frame later.
    StepFadeIn();
}

void NoThanksButton::Update() {
    if (isFadeInAnimationActive_) StepFadeIn();
}

void NoThanksButton::StepFadeIn() {
    Engine::UI::CanvasGroup* group = parentCanvasGroup.Get();
    if (group == nullptr) {
        isFadeInAnimationActive_ = false;
        return;
    }
    const float sinceDelay = Engine::Time::ScaledTime() - fadeInAnimationStartTime_ - fadeInDelay;
    // A zero duration is a step at the end of the delay, not a division.
    const float t =
        HasDuration(fadeInDuration) ? sinceDelay / fadeInDuration : (sinceDelay >= 0.0f ? 1.0f : 0.0f);
    group->SetAlpha(Engine::Math::Clamp(t, 0.0f, 1.0f));
    if (t < 1.0f) return;
    group->SetInteractable(true);
    isFadeInAnimationActive_ = false;
}

}  // namespace UI::Widgets
