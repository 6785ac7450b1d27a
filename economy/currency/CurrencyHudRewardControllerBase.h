#pragma once

#include <cstdint>
#include <memory>

#include "core/Forward.h"
#include "core/data/EconomyEnums.h"
#include "economy/rewards/MenuRewardsControllerBase.h"
#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"

namespace GameSystem::Items {
class ConsumableItem;
}  // namespace GameSystem::Items

namespace UI::Currency {
class CollectibleHudBase;
class ICollectibleHudItemData;
}  // namespace UI::Currency

namespace UI::RewardControllers {

// A reward controller on a currency counter: a grant of its item with the fly-in allowed is queued with
// the reward manager and, when its group starts, flies into the counter (or is added silently while
// the counter is hidden); a spend counts the counter down; entering a level resynchronises it with the
// saved amount.
class CurrencyHudRewardControllerBase : public MenuRewardsControllerBase {
public:
    // Set by the counter's template.
    Engine::WeakRef<Currency::CollectibleHudBase> _currencyHudWidget;

    virtual GameSystem::Enum::ConsumableItemType ItemType() const = 0;
    // The saved item the counter shows.
    virtual GameSystem::Items::ConsumableItem& ConsumableItem() const;
    // The tuning of the items that fly in.
    virtual const Currency::ICollectibleHudItemData* ItemData() const = 0;

protected:
    void SubscribeToSignals() override;

    virtual void OnConsumableEarnedGiven(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                                         std::shared_ptr<GameSystem::Data::DiffInfo> diff);
    virtual void OnConsumableConsumedUI(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                                        std::shared_ptr<GameSystem::Data::DiffInfo> diff);
    // A grant shown without its fly-in: the counter takes the saved amount.
    virtual void OnAnimationPrevented();
    virtual void AddGameData(int64_t amount, Engine::Vector2 position);
    virtual void OnValueChanged(int64_t prev, int64_t curr, Engine::Vector2 position);
    virtual void SetText(int64_t amount);
    virtual void AddCurrencyWithAnimation(int amount, Engine::Vector2 position) = 0;
    virtual void AddCurrencyWithTextAnimation(int amount);
    virtual void AddCurrency(int amount);

    Currency::CollectibleHudBase* Counter() const { return _currencyHudWidget.Get(); }
    // Flies `items` items of this controller's tuning carrying `amount` into the counter, under a fresh
    // random id (the decimal text of a number in [0, 2147483647)).
    void FlyInto(Currency::CollectibleHudBase& counter, int items, int amount, Engine::Vector2 position) const;
    // The reward of a grant of this controller's item, or null.
    const GameSystem::Data::RewardData::ConsumableRewardData* OwnReward(
        const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta) const;

private:
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void OnCounterAnimComplete(const std::string& id);
};

}  // namespace UI::RewardControllers
