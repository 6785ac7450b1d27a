/*
 * Turns two fade signals into alpha tweens on a canvas group, keeping one tween at a time in
 * fadeTween_.
 */
#include "screens/menu/HomeDarkenOverlay.h"

#include "core/signals/Signals.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {

using Vantor::Utils::Signals;

void HomeDarkenOverlay::Awake() {
    Subscribe(Signals::Get<::UI::Common::HomeDarkenOverlayFadeIn>(), &HomeDarkenOverlay::FadeIn);
    Subscribe(Signals::Get<::UI::Common::HomeDarkenOverlayFadeOut>(), &HomeDarkenOverlay::FadeOut);
}

void HomeDarkenOverlay::OnDestroy() {
    // The completion callback holds a raw group pointer, so the tween is stopped with the
    // component.
    fadeTween_.Kill();
}

void HomeDarkenOverlay::Fade(float alpha, float duration, bool interactiveAtEnd) {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // Touch is taken before the tween starts, so a fade-out also blocks until its completion
    // callback releases it.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    fadeTween_.Kill();
    fadeTween_ = Engine::UiTweens::Fade(*group, alpha, duration).OnComplete([group, interactiveAtEnd] {
        group->SetInteractable(interactiveAtEnd);
        group->SetBlocksRaycasts(interactiveAtEnd);
    });
}

}  // namespace UI::Windows::MainMenu
