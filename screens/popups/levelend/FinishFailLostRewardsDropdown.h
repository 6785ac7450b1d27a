#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace UI::Popups::LevelFail {

// The progress-lost warning's drop-down: it swings in from an angle about the view axis while it fades in.
class FinishFailLostRewardsDropdown : public Engine::Component {
public:
    // Set by the template builder.
    float swingStartAngle = 12.0f;
    float swingDuration = 0.6f;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

    void Show();
    void Hide();
    bool IsSwinging() const { return appearSeq_.IsActive(); }

protected:
    void OnDestroy() override { appearSeq_.Kill(); }

private:
    Engine::TweenSequence appearSeq_;
};

}  // namespace UI::Popups::LevelFail
