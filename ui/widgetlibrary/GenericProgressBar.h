#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/widgetlibrary/TimedFill.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// A bar: a sliced-filled image whose fill amount is the value, with an optional percentage label, a
// tint that follows the value, and an optional timed fill that moves to a new value at a fixed speed.
class GenericProgressBar : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<::UI::Common::AdvancedImage> fillImage;
    Engine::WeakRef<Engine::UI::TextLabel> progressText;
    bool useDynamicColoring = false;
    Engine::Color startDynamicColor = Engine::Color::White();  // at value 0
    Engine::Color endDynamicColor = Engine::Color::White();    // at value 1
    bool useTimedFill = false;
    float timedFillSpeed = 1.0f;  // fill units per second

    // Raised once each time a timed fill arrives at its target.
    Engine::Event<> OnTimedFillFinished;

    // A value approximately equal to the current fill changes nothing, the label included. Otherwise the
    // value (clamped to 0..1) is shown at once, or reached over time with the timed fill unless
    // `instant`. A non-empty `percentageText` replaces the percentage on the label.
    void SetFill(float fillAmount, bool instant = false, std::string percentageText = {});
    // The fill image's amount (0 without an image).
    float FillAmount() const;
    float TargetFillAmount() const { return timedFill_.Target(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh(float value);

    TimedFill timedFill_;
    bool useCustomPercentageText_ = false;
    std::string customPercentageText_;
};

}  // namespace UI::Widgets
