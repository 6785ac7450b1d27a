/*
 * Hooks the sound to the toggle's own value event after the base Awake, so silent sets play
 * nothing.
 */
#include "ui/toggles/CustomCheckbox.h"

#include "core/audio/AudioManager.h"

namespace UI::Toggles {

void CustomCheckbox::Awake() {
    Toggle::Awake();
    OnValueChanged().Add(this, &CustomCheckbox::PlaySound);
}

void CustomCheckbox::PlaySound(bool isOn) {
    Audio::AudioManager::PlaySound(isOn ? toggleOnSound : toggleOffSound);
}

}  // namespace UI::Toggles
