/*
 * Keeps one animation per view: a new one first kills the old and is then linked to the view.
 */
#include "gameplay/combo/ComboView.h"

#include <utility>

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

void ComboView::Play(Engine::Tween animation) {
    StopAnimation();
    animation_ = std::move(animation);
    animation_.LinkTo(*this);
}

void ComboView::StopAnimation() {
    animation_.Kill();
    animation_ = {};
}

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
