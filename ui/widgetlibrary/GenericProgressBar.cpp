/*
 * Shows one value as image fill, label and tint. SetFill gives the new target to the TimedFill,
 * then either refreshes at once or leaves the movement to LateUpdate. The image's own fill amount
 * serves as the current value; no second copy is kept here.
 */
#include "ui/widgetlibrary/GenericProgressBar.h"

#include <optional>
#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

void GenericProgressBar::Awake() {
    const float current = FillAmount();
    timedFill_.Settle(current);
    Refresh(current);
}

float GenericProgressBar::FillAmount() const {
    const ::UI::Common::AdvancedImage* image = fillImage.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

void GenericProgressBar::SetFill(float fillAmount, bool instant, std::string percentageText) {
    const float current = FillAmount();
    if (!timedFill_.Aim(fillAmount, current)) return;
    // Replaced on each accepted call, so an empty text brings the computed percentage back. With a
    // timed fill the custom text appears from the first step, not on arrival.
    useCustomPercentageText_ = !percentageText.empty();
    customPercentageText_ = std::move(percentageText);
    if (!useTimedFill || instant) Refresh(timedFill_.Target());
}

void GenericProgressBar::LateUpdate() {
    if (!useTimedFill) return;
    const std::optional<float> next =
        timedFill_.Next(FillAmount(), timedFillSpeed * Engine::Time::DeltaTime());
    if (!next) return;
    Refresh(*next);
    if (timedFill_.HasArrived(FillAmount())) OnTimedFillFinished.Invoke();
}

void GenericProgressBar::Refresh(float value) {
    ::UI::Common::AdvancedImage* image = fillImage.Get();
    if (image != nullptr) image->SetFillAmount(value);
    if (Engine::UI::TextLabel* label = progressText.Get()) {
        label->SetText(useCustomPercentageText_ ? customPercentageText_ : PercentText(value));
    }
    if (useDynamicColoring && image != nullptr) {
        // An alpha going from 1 to 0.5 is 1 - 0.5 * 0.75 = 0.625 at value 0.75.
        image->SetColor(startDynamicColor +
                        (endDynamicColor - startDynamicColor) * Engine::Math::Clamp01(value));
    }
}

}  // namespace UI::Widgets
