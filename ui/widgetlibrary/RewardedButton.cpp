/*
 * Moves the button's shine along each frame, on top of the generic button's own Start and Update.
 */
#include "ui/widgetlibrary/RewardedButton.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/ShineEffect.h"

namespace UI::Widgets {

void RewardedButton::Start() {
    GenericButton::Start();
    shinyEffect_ = GetComponent<Engine::UI::ShineEffect>();
}

void RewardedButton::Update() {
    GenericButton::Update();
    Engine::UI::ShineEffect* shine = shinyEffect_.Get();
    // The shine is optional: without the component this is a plain button.
    if (shine == nullptr) return;
    // The remainder wraps the sweep smoothly: 0.99 plus 0.02 continues at 0.01.
    if (CurrentSelectionState() == Engine::UI::SelectionState::Disabled)
        shine->SetLocation(0.0f);
    else
        shine->SetLocation(
            std::fmod(shine->Location() + kShinyEffectSpeed * Engine::Time::DeltaTime(), 1.0f));
}

}  // namespace UI::Widgets
