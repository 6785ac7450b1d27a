/*
 * Drives one stage marker: its background, its icon and a check mark animated in scale and alpha.
 * PlayPassAnimation starts the timer in animation_, and Update turns its progress into a pose
 * through ShowCheck until the end is reached. The images are weak references, so each method
 * fetches its image anew and skips the work when it is gone.
 */
#include "ui/widgetlibrary/StageProgressWidgetKnob.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/resources/Sprite.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

void StageProgressWidgetKnob::SetAnimationValues(float duration, float startScale) {
    animation_.SetDuration(duration);
    startScale_ = startScale;
}

void StageProgressWidgetKnob::SetActiveBackground(bool active) {
    if (::UI::Common::AdvancedImage* background = backgroundImage.Get()) {
        background->SetSprite(active ? activeBackgroundSprite : standardBackgroundSprite);
    }
}

void StageProgressWidgetKnob::SetChecked(bool checked) {
    if (checked) {
        ShowCheck(1.0f, 1.0f);
    } else if (::UI::Common::AdvancedImage* check = checkImage.Get()) {
        check->GetGameObject()->SetActive(false);
    }
}

void StageProgressWidgetKnob::SetIcon(std::shared_ptr<Engine::Sprite> icon) {
    ::UI::Common::AdvancedImage* image = iconImage.Get();
    if (image == nullptr) return;
    // The null test has to come before the move below, which leaves icon empty.
    image->GetGameObject()->SetActive(icon != nullptr);
    image->SetSprite(std::move(icon));
}

void StageProgressWidgetKnob::PlayPassAnimation(std::function<void()> onFinished) {
    ShowCheck(startScale_, 0.0f);
    animation_.Start(std::move(onFinished));
}

void StageProgressWidgetKnob::Update() {
    if (!animation_.IsActive()) return;
    const float progress = animation_.Progress();
    if (progress < 1.0f) {
        // With startScale_ 3 and progress 0.25, the scale is 3 + (1 - 3) * 0.25 = 2.5 and the
        // alpha 0.25.
        ShowCheck(startScale_ + (1.0f - startScale_) * progress, progress);
        return;
    }
    // The exact end pose is set before Finish, so whatever Finish sets off finds the check mark
    // complete.
    ShowCheck(1.0f, 1.0f);
    animation_.Finish();
}

void StageProgressWidgetKnob::ShowCheck(float scale, float alpha) {
    ::UI::Common::AdvancedImage* check = checkImage.Get();
    if (check == nullptr) return;
    check->GetGameObject()->SetActive(true);
    check->GetTransform()->SetLocalScale({scale, scale, scale});
    check->SetColor(check->Color().WithAlpha(alpha));
}

}  // namespace UI::Widgets
