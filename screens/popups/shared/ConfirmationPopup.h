#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class GameObject;
}

namespace UI::Popups::Shared {

// Asks before restarting the running level, warning that a life will be spent while lives are in use.
// The retry passes a potential interstitial first and restarts the level in its completion.
class ConfirmationPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "ConfirmationPopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::GameObject> lostHealthGo;
    Engine::WeakRef<Buttons::CustomButton> retryButton;

    // The retry is under way: neither it nor the close takes presses until the popup opens again.
    bool Locked() const { return locked_; }

    void Retry();

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;

private:
    void OnInterstitialCompleted();
    void SetLocked(bool locked);

    bool locked_ = false;
    bool awaitingInterstitial_ = false;
};

}  // namespace UI::Popups::Shared
