#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/popups/shared/BuyBoosterPopupProps.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class LocalizedLabel;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Currency {
class CurrencyWidget;
}

namespace UI::Popups::Shared {

// Sells hints in a level once none is left: a pack for gold, or fewer hints for a rewarded ad within
// the day's allowance. Without enough gold it opens the store, whose purchase tries the gold buy again.
// Each grant tells the opener's callback how many hints it gave, then announces itself.
class BuyBoosterPopup : public PopupBase<BuyBoosterPopupProps> {
public:
    static constexpr std::string_view TemplateName = "BuyBoosterPopup";
    // The term of the two amount texts; its AMOUNT parameter is the number of hints.
    static constexpr const char* kGetAmountTerm = "Popups/GetAmount";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> buyWithCoinButton;
    Engine::WeakRef<Buttons::CustomButton> buyWithRewardedButton;
    Engine::WeakRef<Engine::UI::LocalizedLabel> coinRewardAmountText;
    Engine::WeakRef<Engine::UI::TextLabel> coinRewardCostText;
    Engine::WeakRef<Engine::UI::LocalizedLabel> rvRewardAmountText;
    Engine::WeakRef<Currency::CurrencyWidget> currencyWidget;

    // A rewarded ad is under way: the buy buttons take no presses until it answers.
    bool AwaitingAd() const { return awaitingAd_; }

    void BuyWithCoin();
    void BuyWithRewarded();

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void On_UIClose() override;
    void OnCloseClicked() override;

private:
    void OnRewardedAnswer(bool watched);
    // Grants the hints; the opener hears of them only once the grant is applied.
    void GrantHints(int32_t amount, bool fromAd);
    void SetBuyButtonsInteractable(bool interactable);
    bool IsOpen() const;

    bool awaitingAd_ = false;
};

}  // namespace UI::Popups::Shared
