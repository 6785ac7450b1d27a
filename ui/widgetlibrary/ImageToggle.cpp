/*
 * Supplies the on or off sprite as the resting sprite and runs the transition again when the value
 * is shown.
 */
#include "ui/widgetlibrary/ImageToggle.h"

#include "engine/ui/Image.h"

namespace UI::Widgets {

void ImageToggle::Awake() {
    GenericToggle::Awake();
    onSprite_ = SpriteState().selectedSprite;
    awake_ = true;
}

std::shared_ptr<Engine::Sprite> ImageToggle::RestingSprite() const {
    return SpriteOf(IsOn());
}

void ImageToggle::ShowValue() {
    GenericToggle::ShowValue();
    // A template's set before Awake is shown by the first transition.
    if (awake_ && IsActiveAndEnabled()) EvaluateAndTransition(false);
}

void ImageToggle::OnPointerClick(const Engine::UI::PointerEventData& event) {
    if (IsInteractable()) {
        // Has to come before the swap below, or the swapped-in sprite could be kept as the
        // original.
        TakeOriginalSprite();
        if (Engine::UI::Image* image = TargetImage()) image->SetSprite(SpriteOf(!IsOn()));
    }
    GenericToggle::OnPointerClick(event);
}

}  // namespace UI::Widgets
