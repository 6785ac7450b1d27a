#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "screens/popups/levelend/InterstitialExit.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Popups::LevelFail {

// The fail popup's last panel once the level was given up: home or retry, each after a potential
// interstitial. The first press locks both until the panel shows again.
class FinishFailHomeRetrySubPanel : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> homeButton;
    Engine::WeakRef<Buttons::CustomButton> retryButton;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;

    // Raised in the chosen way's completion, before its request.
    Engine::Event<> RequestClosePopup;

    // Listens to the buttons; once, by the popup.
    void Initialize();
    // Shown, it takes presses once its fade-in is over.
    void ShowWithAnimation();
    void Hide();
    bool IsExitTaken() const { return exit_.Taken(); }

    void OnHomeButtonClicked();
    void OnRetryButtonClicked();

protected:
    void OnDestroy() override { fade_.Kill(); }

private:
    void Leave(SDKBinding::Ads::InterstitialAdOrigin origin, void (*request)());

    InterstitialExit exit_;
    Engine::Tween fade_;
};

}  // namespace UI::Popups::LevelFail
