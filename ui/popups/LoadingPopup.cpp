#include "ui/popups/LoadingPopup.h"

#include "engine/objects/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace UI::Popups {

namespace {

// Kills the spinner's tweens, so that an opening while it still turns starts the one turn afresh.
void StopSpinning(Engine::Transform& spinner) {
    Engine::TweenManager::Instance().KillByTarget(&spinner);
}

}  // namespace

void LoadingPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    Engine::Transform* spinner = circle.Get();
    if (spinner == nullptr) return;
    StopSpinning(*spinner);
    // A whole turn from wherever it stands, so that an opening during a turn keeps the pace.
    Engine::TransformTweens::RotateZ(*spinner, -360.0f, kTurnDuration, Engine::RotateMode::ThroughAngles,
                                     Engine::TweenSpace::Local)
        .SetRelativeEnd()
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopMode::Incremental);
}

void LoadingPopup::On_UIClose() {
    PopupBase::On_UIClose();
    if (Engine::Transform* spinner = circle.Get()) StopSpinning(*spinner);
}

}  // namespace UI::Popups
