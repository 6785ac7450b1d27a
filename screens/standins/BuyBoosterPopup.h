#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/WeakRef.h"
#include "screens/standins/BuyBoosterPopupProps.h"
#include "ui/buttons/CustomButton.h"
#include "ui/popups/PopupBase.h"

namespace UI::StandIns {

// Sells hints in a level until the store's popups exist: a pack for gold, or fewer hints for a rewarded
// ad within the day's allowance. Each grant tells the opener's callback how many hints it gave, then
// announces itself. It keeps a record of what it did; without enough gold it only records that the
// store would open.
class BuyBoosterPopup : public Popups::PopupBase<BuyBoosterPopupProps> {
public:
    static constexpr std::string_view TemplateName = "BuyBoosterPopup";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> buyWithCoinButton;
    Engine::WeakRef<Buttons::CustomButton> buyWithRewardedButton;

    // What the popup did, in order: "store" (not enough gold), "coins", "ad", "ad watched", "ad not
    // watched".
    const std::vector<std::string>& Record() const { return record_; }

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

    std::vector<std::string> record_;
    bool awaitingAd_ = false;
};

}  // namespace UI::StandIns
