/*
 * Wraps a toolkit toggle and reacts to its value event. Awake subscribes OnToggleChanged; a press
 * on the toolkit toggle, a swipe or SetIsOn then changes the value, and the event brings the
 * haptic pulse and the fade. The accessors look the weak reference up anew on each call and fall
 * back when there is no toggle, so a template without one just stays off.
 */
#include "ui/toggles/CustomToggle.h"

#include <cmath>

#include "core/haptics/HapticHelper.h"
#include "core/logging/AppLog.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace UI::Toggles {

void CustomToggle::Awake() {
    if (Engine::UI::Toggle* control = toggle.Get())
        control->OnValueChanged().Add(this, &CustomToggle::OnToggleChanged);
    else
        ::Common::AppLog::Error("The custom toggle " + Name() + " has no toggle; it does not switch", "Awake");
}

void CustomToggle::OnBeginDrag(const Engine::UI::PointerEventData& event) {
    startDragPosition_ = event.position;
}

void CustomToggle::OnDrag(const Engine::UI::PointerEventData& /*event*/) {}

void CustomToggle::OnEndDrag(const Engine::UI::PointerEventData& event) {
    // The direction picks the value instead of flipping it, so a right swipe on a switch that is
    // already on changes nothing.
    if (!swipeEnabled || !IsSwipe(startDragPosition_, event.position)) return;
    SetIsOn(event.position.x > startDragPosition_.x, false);
}

bool CustomToggle::IsSwipe(Engine::Vector2 from, Engine::Vector2 to) const {
    const Engine::Vector2 swipe = to - from;
    // A move of (40, 30) is 50 long and wider than tall, so it passes; (60, 60) fails because the
    // second comparison is strict.
    return swipe.Magnitude() >= minSwipeDistance && std::abs(swipe.x) > std::abs(swipe.y);
}

void CustomToggle::SetIsOn(bool isOn, bool isInstant) {
    Engine::UI::Toggle* control = toggle.Get();
    if (control == nullptr) return;
    // Without the event OnToggleChanged does not run, which keeps instant sets free of haptic and
    // fade.
    if (isInstant)
        control->SetIsOnWithoutNotify(isOn);
    else
        control->SetIsOn(isOn);
}

void CustomToggle::OnToggleChanged(bool isOn) {
    ::Common::HapticHelper::Play(::Common::HapticType::SoftImpact);
    // Switching off ends here: it gets the pulse but leaves the background's alpha as it is.
    if (!isOn) return;
    Engine::UI::Image* background = backgroundImage.Get();
    if (background == nullptr) return;
    background->SetColor(background->Color().WithAlpha(0.0f));
    if (fadeTween_.IsActive()) {
        fadeTween_.Complete();
        fadeTween_.Kill();
    }
    fadeTween_ = Engine::UiTweens::Fade(*background, 1.0f, kFadeDuration);
}

Engine::Event<bool>* CustomToggle::OnValueChanged() const {
    Engine::UI::Toggle* control = toggle.Get();
    // Null when the toggle is missing, so callers must check before subscribing.
    return control != nullptr ? &control->OnValueChanged() : nullptr;
}

bool CustomToggle::IsOn() const {
    const Engine::UI::Toggle* control = toggle.Get();
    return control != nullptr && control->IsOn();
}

bool CustomToggle::Interactable() const {
    const Engine::UI::Toggle* control = toggle.Get();
    return control != nullptr && control->Interactable();
}

void CustomToggle::SetInteractable(bool interactable) {
    if (Engine::UI::Toggle* control = toggle.Get()) control->SetInteractable(interactable);
}

Engine::UI::Graphic* CustomToggle::Graphic() const {
    const Engine::UI::Toggle* control = toggle.Get();
    return control != nullptr ? control->Graphic() : nullptr;
}

void CustomToggle::SetGraphic(Engine::UI::Graphic* graphic) {
    if (Engine::UI::Toggle* control = toggle.Get()) control->SetGraphic(graphic);
}

}  // namespace UI::Toggles
