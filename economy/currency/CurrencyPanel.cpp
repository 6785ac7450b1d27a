/*
 * Slides the currency bar in and out and shows the lives area only while its remote config is on.
 * Both slides drive the same x through one tween handle, so each kills the running tween before it
 * starts another.
 */
#include "economy/currency/CurrencyPanel.h"

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/UiRect.h"

namespace UI::Currency {

void CurrencyPanel::Awake() {
    APanelController::Awake();
    // The resting place is read here, before a slide can move the bar; OpenAnimate returns to its
    // x.
    if (auto* bar = rect.Get()) _initialPosition = bar->AnchoredPosition();
}

void CurrencyPanel::On_UIOpen() {
    if (auto* area = healthArea.Get())
        area->SetActive(GameSystem::Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive);
}

void CurrencyPanel::OpenAnimate() {
    _sequence.Kill();
    Engine::UI::UiRect* bar = rect.Get();
    if (bar == nullptr) return;
    // Opening restarts from kHiddenX wherever the bar was, keeping its y; closing leaves from the
    // current x instead.
    bar->SetAnchoredPosition({kHiddenX, bar->AnchoredPosition().y});
    _sequence =
        Engine::UiTweens::AnchorPosX(*bar, _initialPosition.x, kSlideDuration).SetEase(Engine::Ease::OutBack);
}

void CurrencyPanel::CloseAnimate() {
    _sequence.Kill();
    Engine::UI::UiRect* bar = rect.Get();
    if (bar == nullptr) return;
    _sequence = Engine::UiTweens::AnchorPosX(*bar, kHiddenX, kSlideDuration).SetEase(Engine::Ease::InBack);
}

}  // namespace UI::Currency
