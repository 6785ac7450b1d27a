#pragma once

#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "ui/toggles/CustomToggle.h"

namespace Engine::UI {
class UiRect;
}

namespace UI::Toggles {

// A custom toggle with a knob that slides between its off and on places.
class CustomToggleWithCircle : public CustomToggle {
public:
    Engine::WeakRef<Engine::UI::UiRect> circleTransform;
    // Anchored x of the knob.
    float circleOffPositionX = 0.0f;
    float circleOnPositionX = 0.0f;

    static constexpr float kMoveDuration = 0.2f;

    // Instant also puts the knob in place at once.
    void SetIsOn(bool isOn, bool isInstant) override;

protected:
    void OnToggleChanged(bool isOn) override;

private:
    float PositionOf(bool isOn) const { return isOn ? circleOnPositionX : circleOffPositionX; }

    Engine::Tween circleMovementTween_;
};

}  // namespace UI::Toggles
