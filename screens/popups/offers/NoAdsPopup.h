#pragma once

#include <string>
#include <string_view>

#include "core/Forward.h"
#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class TextLabel;
}

namespace UI::Buttons {
class IAPPriceButton;
}

namespace UI::Popups::NoAds {

// Sells the no-ads state alone or with the rewarded pack's hints and gold, side by side. Both buttons
// stay locked from a press until the purchase's answer; a bought no-ads pack closes the popup.
class NoAdsPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "NoAdsPopup";
    static constexpr float GlowTurnDuration = 10.0f;

    // Set by the template builder.
    Engine::WeakRef<Buttons::IAPPriceButton> noAdsOnlyButton;
    Engine::WeakRef<Buttons::IAPPriceButton> noAdsWithRewardButton;
    Engine::WeakRef<Engine::Transform> glow;
    Engine::WeakRef<Engine::UI::TextLabel> rewardAmountText;
    Engine::WeakRef<Engine::UI::TextLabel> goldAmountText;

    // The hints of the rewarded pack, as last arranged.
    int NoAdsHintRewardAmount() const { return noAdsHintRewardAmount_; }
    // A press waits for its purchase's answer.
    bool AwaitingPurchase() const { return !purchasingProductId_.empty(); }

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    void ArrangeTexts();
    void Buy(bool rewarded);
    void SetButtonsLocked(bool locked);
    void OnPurchaseStarted(std::string productId);
    void OnPurchaseFailed(std::string productId,
                          GameSystem::Modules::InAppPurchasing::IAPFailureReason reason);
    void OnPurchaseSucceeded(std::string productId, std::string screenName, bool isRestored);
    void OnNoAdsPurchased();

    bool isRewarded_ = false;
    int noAdsHintRewardAmount_ = 0;
    // The product of the purchase the buttons wait for; empty while none runs.
    std::string purchasingProductId_;
    bool purchaseStarted_ = false;
};

}  // namespace UI::Popups::NoAds
