#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/widgetlibrary/StagePassAnimation.h"

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// The bar between two stages of a stage row; its pass animation fills it from empty to full.
class StageProgressWidgetFillBar : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> fillImage;

    void SetAnimationDuration(float seconds) { animation_.SetDuration(seconds); }
    void SetFilled(bool filled) { SetFillAmount(filled ? 1.0f : 0.0f); }
    float FillAmount() const;

    void PlayPassAnimation(std::function<void()> onFinished);
    bool IsAnimating() const { return animation_.IsActive(); }

protected:
    void Update() override;

private:
    void SetFillAmount(float amount);

    StagePassAnimation animation_;
};

}  // namespace UI::Widgets
