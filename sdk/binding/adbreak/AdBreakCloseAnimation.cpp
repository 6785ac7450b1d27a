/*
 * Fades the popup's canvas group out and reports the end through a stored callback that runs at
 * most once.
 */
#include "sdk/binding/adbreak/AdBreakCloseAnimation.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameSystem::AdBreakSystem {

void AdBreakCloseAnimation::Animate(Engine::Transform* /*target*/,
                                    Vantor::UIFramework::TransitionCallback callWhenFinished) {
    // Kill first, so the old fade can't finish later; then settle the callback it left before the
    // new one takes its place.
    tween_.Kill();
    Finish();
    pending_ = std::move(callWhenFinished);
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    // Nothing to fade: complete at once, or the close would wait forever.
    if (group == nullptr) {
        Finish();
        return;
    }
    tween_ = Engine::UiTweens::Fade(*group, 0.0f, kDuration);
    tween_.SetEase(Engine::Ease::InSine).SetDelay(kDelay).BindTo(*this).OnComplete([this] { Finish(); });
}

void AdBreakCloseAnimation::Stop(Engine::Transform* /*target*/) {
    tween_.Kill();
}

void AdBreakCloseAnimation::Finish() {
    // Cleared before the call: the completion may start the next transition here.
    if (auto done = std::exchange(pending_, nullptr)) done();
}

}  // namespace GameSystem::AdBreakSystem
