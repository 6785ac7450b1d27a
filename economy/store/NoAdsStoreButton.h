#pragma once

#include "economy/store/AStoreUIItem.h"

namespace GameSystem::Modules::NoAds {
class NoAdsManager;
}  // namespace GameSystem::Modules::NoAds

namespace UI::Buttons::StoreButtons {

// The store's no-ads pack, sold through the no-ads feature; hidden while the player owns the no-ads
// state or the feature is off.
class NoAdsStoreButton : public Windows::MainMenu::StorePanel::AStoreUIItem {
public:
    static constexpr const char* NoAdsProductId = "remove_ads";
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
