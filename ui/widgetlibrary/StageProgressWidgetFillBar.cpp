/*
 * Drives a bar's fill from 0 to 1 as a stage passes. PlayPassAnimation starts the clock, and
 * Update copies its progress to the image until it ends.
 */
#include "ui/widgetlibrary/StageProgressWidgetFillBar.h"

#include <utility>

#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

float StageProgressWidgetFillBar::FillAmount() const {
    const ::UI::Common::AdvancedImage* image = fillImage.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

void StageProgressWidgetFillBar::SetFillAmount(float amount) {
    if (::UI::Common::AdvancedImage* image = fillImage.Get()) image->SetFillAmount(amount);
}

void StageProgressWidgetFillBar::PlayPassAnimation(std::function<void()> onFinished) {
    SetFillAmount(0.0f);
    animation_.Start(std::move(onFinished));
}

void StageProgressWidgetFillBar::Update() {
    if (!animation_.IsActive()) return;
    const float progress = animation_.Progress();
    SetFillAmount(progress);
    // The full amount is written first, so the callback sees a finished bar.
    if (progress >= 1.0f) animation_.Finish();
}

}  // namespace UI::Widgets
