/*
 * Awake takes one snapshot of the buttons and OnEnable replays the stagger over it at each enable,
 * so Awake must run first and a button added later is not started.
 */
#include "screens/menu/FloatingButtonsController.h"

#include "economy/buttons/CustomFloatingButton.h"
#include "engine/objects/GameObject.h"

namespace UI::Windows::MainMenu {

void FloatingButtonsController::Awake() {
    floatingButtons_.clear();
    for (Engine::Transform* child : GetTransform()->Children()) {
        auto& group = floatingButtons_.emplace_back();
        for (auto* button :
             child->GetGameObject()->GetComponentsInChildren<Buttons::CustomFloatingButton>(true))
            group.emplace_back(button);
    }
}

void FloatingButtonsController::OnEnable() {
    float delay = 0.0f;
    for (const auto& group : floatingButtons_) {
        if (group.empty()) continue;
        if (const auto* first = group.front().Get()) delay = first->LoopWaitDuration();
        break;
    }
    for (const auto& group : floatingButtons_)
        for (const auto& ref : group) {
            // The delay grows even when a button is gone, so the others keep their slots.
            delay += kStagger;
            if (auto* button = ref.Get()) button->PlayContentAnimation(delay);
        }
}

}  // namespace UI::Windows::MainMenu
