#pragma once

#include "core/audio/AudioEnum.h"
#include "engine/ui/Toggle.h"

namespace UI::Toggles {

// A toolkit toggle that plays its on or off sound on every change of its value.
class CustomCheckbox : public Engine::UI::Toggle {
public:
    Audio::AudioEnum toggleOnSound = Audio::AudioEnum::None;
    Audio::AudioEnum toggleOffSound = Audio::AudioEnum::None;

protected:
    void Awake() override;

private:
    void PlaySound(bool isOn);
};

}  // namespace UI::Toggles
