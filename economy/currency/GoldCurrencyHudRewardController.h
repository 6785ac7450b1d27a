#pragma once

#include <memory>

#include "economy/currency/CollectibleHudItemData.h"
#include "economy/currency/CurrencyHudRewardControllerBase.h"

namespace UI::RewardControllers {

// The gold counter's controller: granted coins fly in as at most 8 items.
class GoldCurrencyHudRewardController : public CurrencyHudRewardControllerBase {
public:
    static constexpr int kMaxFlyingCoins = 8;

    std::shared_ptr<const Currency::Gold::CollectibleHudItemData> itemData;

    RewardControllerRole Role() const override { return RewardControllerRole::GoldCounter; }
    GameSystem::Enum::ConsumableItemType ItemType() const override {
        return GameSystem::Enum::ConsumableItemType::Gold;
    }
    const Currency::ICollectibleHudItemData* ItemData() const override { return itemData.get(); }

    // Visible or not, the coins of a gold record are added; the visibility picks fly-in or silent add.
    void Animate(const std::shared_ptr<const MenuData>& menuData) override;
    void InstantAnimate(const std::shared_ptr<const MenuData>& menuData) override { Animate(menuData); }

protected:
    void AddCurrencyWithAnimation(int amount, Engine::Vector2 position) override;
};

}  // namespace UI::RewardControllers
