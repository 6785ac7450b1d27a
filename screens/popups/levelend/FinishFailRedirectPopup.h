#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/popups/levelend/AFinishFailPopup.h"
#include "screens/popups/levelend/InterstitialExit.h"

namespace UI::Popups::LevelFail {

// After a lost level while a life is left (or lives are off): retry, or go home by the home or the close
// button, each after a potential interstitial. The first press locks the three until the next opening.
class FinishFailRedirectPopup : public AFinishFailPopup {
public:
    static constexpr std::string_view TemplateName = "FinishFailRedirectPopup";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> homeButton;
    Engine::WeakRef<Buttons::CustomButton> retryButton;

    bool IsExitTaken() const { return exit_.Taken(); }

    void OnRetryClicked();

protected:
    void Awake() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;

private:
    void Leave(SDKBinding::Ads::InterstitialAdOrigin origin, void (*request)());

    InterstitialExit exit_;
};

}  // namespace UI::Popups::LevelFail
