/*
 * Passes loop timing and playback to a weakly held animator, looked up anew on each call.
 */
#include "economy/buttons/CustomFloatingButton.h"

namespace UI::Buttons {

float CustomFloatingButton::LoopWaitDuration() const {
    const auto* animator = contentAnimator.Get();
    return animator != nullptr ? animator->LoopWaitDuration() : 0.0f;
}

void CustomFloatingButton::PlayContentAnimation(float delay) {
    // Without a live animator, the request is dropped.
    if (auto* animator = contentAnimator.Get()) animator->Play(delay);
}

}  // namespace UI::Buttons
