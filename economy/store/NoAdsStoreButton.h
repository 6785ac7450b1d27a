#pragma once

#include "economy/offers/NoAdsManager.h"
#include "economy/store/AStoreUIItem.h"

namespace UI::Buttons::StoreButtons {

// The store's no-ads pack, sold through the no-ads feature; hidden while the player owns the no-ads
// state or the feature is off.
class NoAdsStoreButton : public Windows::MainMenu::StorePanel::AStoreUIItem {
public:
    // A C string, so that the store's template tables can key on it; the literal behind it ends in '\0'.
    static constexpr const char* NoAdsProductId =
        GameSystem::Modules::NoAds::NoAdsManager::NoAdsProductId.data();
    static constexpr const char* PurchaseScreenName = "StorePopup";

    bool IsVisible() const override;

protected:
    void OnInitialized() override;
    void UpdateVisuals(const StoreItemInfo&) override {}
    void OnSectionIndexChanged() override {}
    void OnBuyButtonClicked() override;

private:
    bool Purchasable() const;

    Engine::WeakRef<GameSystem::Modules::NoAds::NoAdsManager> noAdsManager_;
};

}  // namespace UI::Buttons::StoreButtons
