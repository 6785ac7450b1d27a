#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {
class TimerText;
}

namespace UI::Popups::Shared {

// Refills the lives to the maximum: for gold when the player can pay the refill, else for a rewarded
// ad. The countdown shows when the next life comes on its own.
class MoreLivesPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "MoreLivesPopup";

    // Set by the template builder.
    Engine::WeakRef<Widgets::TimerText> timer;
    Engine::WeakRef<Engine::UI::TextLabel> currentHealthText;
    Engine::WeakRef<Engine::UI::TextLabel> coinAmount;
    Engine::WeakRef<Buttons::CustomButton> refillButton;
    Engine::WeakRef<Buttons::CustomButton> rewardedRefillButton;

    // A refill is under way: every way out takes no presses until it is over.
    bool Locked() const { return locked_; }

    void RefillForGold();
    void RefillForAd();

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void OnCloseClicked() override;

private:
    void OnRewardedAnswer(bool watched);
    // Grants the lives missing to the maximum.
    static void GiveLivesBack();
    // The lives filled up on their own while the popup was open: nothing is paid for, the popup closes.
    bool CloseWhenFull();
    void SetLocked(bool locked);

    bool locked_ = false;
    bool awaitingAd_ = false;
};

}  // namespace UI::Popups::Shared
