#pragma once

#include "engine/math/Color.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "ui/toggles/CustomToggle.h"

namespace Engine {
class GameObject;
}

namespace UI::Toggles {

// A custom toggle that changes colour and plays its on and off sounds instead of the background fade;
// the off line shows only while off.
class CustomVisualToggle : public CustomToggle {
public:
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor = Engine::Color::White();
    // Coloured together with the toggle's own image.
    Engine::WeakRef<Engine::UI::Image> image;
    Engine::WeakRef<Engine::GameObject> offLine;

    static constexpr float kColorDuration = 0.2f;

    // Always shows the colour and the off line of the value at once.
    void SetIsOn(bool isOn, bool isInstant) override;

protected:
    void OnToggleChanged(bool isOn) override;

private:
    void ApplyColor(Engine::Color color) const;
    void ShowOffLine(bool isOn) const;

    Engine::Tween colorTween_;
};

}  // namespace UI::Toggles
