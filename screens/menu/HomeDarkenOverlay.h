#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace UI::Windows::MainMenu {

// The home screen's dark overlay, faded in and out by other menu animations: while a fade runs it takes
// every touch; faded in it stays so, faded out it lets touches through.
class HomeDarkenOverlay : public Engine::Component {
public:
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeIn(float duration) { Fade(1.0f, duration, true); }
    void FadeOut(float duration) { Fade(0.0f, duration, false); }
    void Fade(float alpha, float duration, bool interactiveAtEnd);

    Engine::Tween fadeTween_;
};

}  // namespace UI::Windows::MainMenu
