/*
 * Turns a pointer click into an OnClick event while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace Engine::UI
