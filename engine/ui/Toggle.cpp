/*
 * Holds one on/off value that clicks and both setters change through Set, which repaints the check
 * graphic only on a real change.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn_ == isOn) return;
    isOn_ = isOn;
    ShowValue();
    // Last, so a listener reads the new value and sees the check graphic already updated.
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGraphic(Engine::UI::Graphic* graphic) {
    graphic_ = graphic;
    ShowValue();
}

void Toggle::ShowValue() {
    if (Engine::UI::Graphic* check = graphic_.Get()) check->SetColor(check->Color().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

}  // namespace Engine::UI
