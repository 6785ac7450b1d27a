/*
 * Picks the target image's sprite on each state change and passes the state on to the press
 * scaling. The image's first sprite is kept, since transitions overwrite it. Subclasses change the
 * look by overriding RestingSprite.
 */
#include "ui/widgetlibrary/GenericToggle.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace UI::Widgets {

void GenericToggle::Awake() {
    Toggle::Awake();
    pressScale_.Capture(*GetTransform());
    // A toggle first shown disabled takes it at its first transition instead, before any swap.
    if (Interactable()) TakeOriginalSprite();
}

void GenericToggle::TakeOriginalSprite() {
    // Taken once only, as the image may show a swapped sprite later. Without an image the flag
    // stays off, so the next call tries again.
    if (originalSpriteTaken_) return;
    const Engine::UI::Image* image = TargetImage();
    if (image == nullptr) return;
    originalSprite_ = image->Sprite();
    originalSpriteTaken_ = true;
}

void GenericToggle::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    TakeOriginalSprite();
    pressScale_.OnState(*GetTransform(), state, kPressScaleFactor, instant);
    Engine::UI::Image* image = TargetImage();
    if (image == nullptr) return;
    const std::shared_ptr<Engine::Sprite>& disabled = SpriteState().disabledSprite;
    // With no disabled sprite set, a disabled toggle shows the resting one.
    if (state == Engine::UI::SelectionState::Disabled && disabled)
        image->SetSprite(disabled);
    else
        image->SetSprite(RestingSprite());
}

void GenericToggle::UpdateScaleFactor(float scaleFactor) {
    pressScale_.Apply(*GetTransform(), scaleFactor);
}

void GenericToggle::Update() {
    pressScale_.Step(*GetTransform(), kScaleLerpTime, Engine::Time::DeltaTime());
}

}  // namespace UI::Widgets
