#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Widgets {

// A decline button that fades in after a delay, and takes taps only once fully shown.
class NoThanksButton : public Engine::Component {
public:
    Engine::WeakRef<Engine::UI::CanvasGroup> parentCanvasGroup;
    bool playFadeInOnEnable = false;
    // Seconds.
    float fadeInDelay = 1.0f;
    // Seconds; 0 shows the button at once when the delay has passed.
    float fadeInDuration = 1.0f;

    void PlayFadeIn();
    bool IsFadeInAnimationActive() const { return isFadeInAnimationActive_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void StepFadeIn();

    bool isFadeInAnimationActive_ = false;
    float fadeInAnimationStartTime_ = 0.0f;
};

}  // namespace UI::Widgets
