/*
 * Shows a number of stars as filled, either at once or through a pop-in phase and a fill phase
 * that can be switched on separately. Play clamps the count into filledStarCount_ and chooses the
 * first phase; AfterStartAnimation leads from the pop to the fill, or straight to OnPlayFinished.
 * Within a phase each star's tween is delayed by its index times the item duration, so the last
 * star's completion stands for the whole phase. Awake supplies the canvas groups that the pop
 * fades.
 */
#include "ui/widgetlibrary/StarProgressWidget.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

namespace {

constexpr float kPopStartScale = 2.0f;
constexpr float kPopStartAngle = 60.0f;  // degrees about the view axis

void SetFill(const StarItem& star, float amount) {
    if (::UI::Common::AdvancedImage* image = star.fillImage.Get()) image->SetFillAmount(amount);
}

void SetAlpha(const StarItem& star, float alpha) {
    if (Engine::UI::CanvasGroup* group = star.canvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace

void StarProgressWidget::Awake() {
    for (StarItem& star : starItems) {
        if (Engine::UI::UiRect* rect = star.parentTransform.Get()) {
            Engine::GameObject* object = rect->GetGameObject();
            auto* group = object->GetComponent<Engine::UI::CanvasGroup>();
            // An existing group is reused and one is added only where none is found. This has to
            // happen before Reset, which sets the alpha through these groups.
            star.canvasGroup = group != nullptr ? group : object->AddComponent<Engine::UI::CanvasGroup>();
        }
    }
    Reset();
}

void StarProgressWidget::Reset() {
    for (const StarItem& star : starItems) {
        SetFill(star, 0.0f);
        // Without the start animation nothing would raise the alpha again, so the stars must stay
        // visible.
        if (useStartAnimation) SetAlpha(star, 0.0f);
    }
}

void StarProgressWidget::SetStarsFilledInstant(int filledStarCount) {
    for (int i = 0; i < static_cast<int>(starItems.size()); ++i) {
        // Needs no clamped count: a negative one empties the row and one above the size fills it.
        SetFill(starItems[static_cast<size_t>(i)], i < filledStarCount ? 1.0f : 0.0f);
    }
}

void StarProgressWidget::Play(int filledStarCount) {
    // PlayFillAnimation uses this count to index starItems, so it must not exceed the size.
    filledStarCount_ = Engine::Math::Clamp(filledStarCount, 0, static_cast<int>(starItems.size()));
    if (useStartAnimation) {
        // If a fill follows, the stars pop in empty; otherwise they pop in with their final fill.
        SetStarsFilledInstant(useFillAnimation ? 0 : filledStarCount_);
        PlayStartAnimation();
    } else if (useFillAnimation) {
        PlayFillAnimation();
    } else {
        SetStarsFilledInstant(filledStarCount_);
        OnPlayFinished.Invoke();
    }
}

void StarProgressWidget::PlayStartAnimation() {
    // With no stars there is no last tween to carry on from, so the next phase starts here.
    if (starItems.empty()) {
        AfterStartAnimation();
        return;
    }
    for (size_t i = 0; i < starItems.size(); ++i) {
        const StarItem& star = starItems[i];
        Engine::UI::UiRect* rect = star.parentTransform.Get();
        Engine::UI::CanvasGroup* group = star.canvasGroup.Get();
        const bool last = i + 1 == starItems.size();
        if (rect == nullptr || group == nullptr) {
            if (last) AfterStartAnimation();
            continue;
        }
        // The start pose is set now rather than after the delay, which keeps the later stars
        // hidden until their turn.
        group->SetAlpha(0.0f);
        rect->SetLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
        rect->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, kPopStartAngle));
        // At 0.2 s per item, three stars start at 0, 0.2 and 0.4 s and the last one ends at 0.6 s.
        Engine::TweenSequence pop = Engine::Tweens::Sequence();
        pop.Then(Engine::TransformTweens::Scale(*rect, 1.0f, startAnimItemDuration))
            .AlongWith(Engine::UiTweens::Fade(*group, 1.0f, startAnimItemDuration))
            .AlongWith(Engine::TransformTweens::Rotate(*rect, {0.0f, 0.0f, 0.0f}, startAnimItemDuration,
                                                       Engine::RotateMode::Shortest,
                                                       Engine::TweenSpace::Local))
            .SetDelay(startAnimItemDuration * static_cast<float>(i))
            .BindTo(*this);
        if (last) pop.OnComplete([this] { AfterStartAnimation(); });
    }
}

void StarProgressWidget::AfterStartAnimation() {
    if (useFillAnimation) {
        PlayFillAnimation();
    } else {
        OnPlayFinished.Invoke();
    }
}

void StarProgressWidget::PlayFillAnimation() {
    // The loop below would not run for 0, and nobody would be told that the play is over.
    if (filledStarCount_ == 0) {
        OnPlayFinished.Invoke();
        return;
    }
    for (int i = 0; i < filledStarCount_; ++i) {
        const StarItem& star = starItems[static_cast<size_t>(i)];
        // Empties the star at once, so a repeated Play fills it from 0 again and it stays empty
        // during its delay.
        SetFill(star, 0.0f);
        ::UI::Common::AdvancedImage* image = star.fillImage.Get();
        const bool last = i + 1 == filledStarCount_;
        if (image == nullptr) {
            if (last) OnPlayFinished.Invoke();
            continue;
        }
        Engine::Tween fill =
            Engine::Tweens::To<float>([image] { return image->FillAmount(); },
                                      [image](float amount) { image->SetFillAmount(amount); }, 1.0f,
                                      fillAnimItemDuration)
                .SetDelay(fillAnimItemDuration * static_cast<float>(i))
                .BindTo(*image);
        if (last) fill.OnComplete([this] { OnPlayFinished.Invoke(); });
    }
}

}  // namespace UI::Widgets
