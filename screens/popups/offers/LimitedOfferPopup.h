#pragma once

#include <string_view>
#include <vector>

#include "economy/Forward.h"
#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class LocalizedLabel;
}

namespace UI::Buttons {
class IAPPriceButton;
}

namespace UI::Popups::LimitedOffer {

// The limited offer as one product: no ads and the offer's gold. Its price is the remote one, not
// buyable, until the store reports the product's price. Buying or rejecting closes it.
class LimitedOfferPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "LimitedOfferPopup";
    static constexpr std::string_view CoinParameter = "LIMITED_OFFER_COIN";

    // Set by the template builder.
    Engine::WeakRef<Buttons::CustomButton> rejectButton;
    Engine::WeakRef<Buttons::IAPPriceButton> buyNoAdsButton;
    // The texts that show the offer's gold.
    std::vector<Engine::WeakRef<Engine::UI::LocalizedLabel>> paramManagers;

    bool DidFetchProduct() const { return didFetchProduct_; }

protected:
    void AddListeners() override;
    void On_UIOpen() override;

private:
    // The gold into every text, and the price: the remote one on a locked button until the store's came.
    void ShowOfferData();
    void OnLimitedOfferIAPUpdated(GameSystem::Modules::InAppPurchasing::IAPProductMeta meta);
    void OnBuyClicked();

    bool didFetchProduct_ = false;
};

}  // namespace UI::Popups::LimitedOffer
