/*
 * Turns each contact into one haptic tick of fixed strength, whatever touched the pointer.
 */
#include "ui/presentation/WheelSelector.h"

#include "core/haptics/HapticHelper.h"

namespace UI::Presentation {

void WheelSelector::OnCollisionEnter2D(const Engine::Collision2D& /*collision*/) {
    ::Common::HapticHelper::Play(kTickAmplitude, kTickFrequency);
}

}  // namespace UI::Presentation
