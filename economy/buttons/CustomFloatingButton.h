#pragma once

#include "engine/objects/WeakRef.h"
#include "ui/animations/FloatingButtonContentAnimator.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Buttons {

// A floating feature button of the menu: a stand-in until "Floating buttons, routes and the periphery",
// with only its content animator and the staggered start of its animation.
class CustomFloatingButton : public CustomButton {
public:
    Engine::WeakRef<CustomAnimation::FloatingButtonContentAnimator> contentAnimator;

    // The animator's loop wait; 0 without an animator.
    float LoopWaitDuration() const;
    // Starts the content animation's loop after `delay` seconds.
    virtual void PlayContentAnimation(float delay);
};

}  // namespace UI::Buttons
