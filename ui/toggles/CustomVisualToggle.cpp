/*
 * Colours the toggle's own image and a second one, and switches the off line. SetIsOn applies the
 * look itself because an instant set raises no event; OnToggleChanged adds the sound, the haptic
 * and the colour tween when the event comes, also after a press on the toggle itself.
 */
#include "ui/toggles/CustomVisualToggle.h"

#include "core/audio/AudioManager.h"
#include "core/haptics/HapticHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace UI::Toggles {

void CustomVisualToggle::SetIsOn(bool isOn, bool isInstant) {
    CustomToggle::SetIsOn(isOn, isInstant);
    ApplyColor(isOn ? onColor : offColor);
    ShowOffLine(isOn);
}

// The base steps (background fade) are not this toggle's look.
void CustomVisualToggle::OnToggleChanged(bool isOn) {
    // Finishes the earlier tween so that two never write the colours at the same time.
    if (colorTween_.IsActive()) {
        colorTween_.Complete();
        colorTween_.Kill();
    }
    Audio::AudioManager::PlaySound(isOn ? toggleOnSound : toggleOffSound);
    ::Common::HapticHelper::Play(::Common::HapticType::SoftImpact);
    ShowOffLine(isOn);
    // The tween starts from the other value's colour, whatever the images show now: switching on
    // runs offColor to onColor.
    const Engine::Color from = isOn ? offColor : onColor;
    const Engine::Color to = isOn ? onColor : offColor;
    // The callback captures this, hence the link to the component.
    colorTween_ = Engine::Tweens::Between<Engine::Color>(from, to, kColorDuration,
                                                         [this](Engine::Color color) { ApplyColor(color); })
                      .LinkTo(*this);
}

void CustomVisualToggle::ApplyColor(Engine::Color color) const {
    if (const Engine::UI::Toggle* control = toggle.Get())
        if (Engine::UI::Image* own = control->TargetImage()) own->SetColor(color);
    if (Engine::UI::Image* second = image.Get()) second->SetColor(color);
}

void CustomVisualToggle::ShowOffLine(bool isOn) const {
    if (Engine::GameObject* line = offLine.Get()) line->SetActive(!isOn);
}

}  // namespace UI::Toggles
