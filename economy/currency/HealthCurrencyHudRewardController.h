#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "economy/currency/CurrencyHudRewardControllerBase.h"
#include "economy/currency/HealthCollectibleHudItemData.h"

namespace UI::Currency {
class MenuHealthCollectibleHud;
}  // namespace UI::Currency

namespace UI::RewardControllers {

// The lives counter's controller: granted unlimited-lives minutes fly in as one heart, and the counter's
// countdown takes the new expiry when it lands. Any other lives reward only refreshes the counter.
class HealthCurrencyHudRewardController : public CurrencyHudRewardControllerBase {
public:
    std::shared_ptr<const Currency::Gold::HealthCollectibleHudItemData> itemData;

    RewardControllerRole Role() const override { return RewardControllerRole::LivesCounter; }
    GameSystem::Enum::ConsumableItemType ItemType() const override {
        return GameSystem::Enum::ConsumableItemType::Health;
    }
    const Currency::ICollectibleHudItemData* ItemData() const override { return itemData.get(); }
    // Minutes of unlimited lives granted whose heart has not landed yet.
    int32_t AdditionAmount() const { return additionAmount; }

    void Animate(const std::shared_ptr<const MenuData>& menuData) override;
    void InstantAnimate(const std::shared_ptr<const MenuData>& menuData) override;

protected:
    void SubscribeToSignals() override;
    void OnConsumableConsumedUI(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                                std::shared_ptr<GameSystem::Data::DiffInfo> diff) override;
    void OnAnimationPrevented() override { UpdateHud(); }
    // Minutes go straight to the fly-in, whatever the counter's visibility.
    void AddGameData(int64_t amount, Engine::Vector2 position) override;
    void AddCurrencyWithAnimation(int amount, Engine::Vector2 position) override;

private:
    Currency::MenuHealthCollectibleHud* LivesCounter() const;
    void UpdateHud() const;
    void OnConsumableEarned(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                            std::shared_ptr<GameSystem::Data::DiffInfo> diff,
                            std::function<void(bool)> onResult);

    int32_t additionAmount = 0;
};

}  // namespace UI::RewardControllers
