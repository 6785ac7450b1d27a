#pragma once

#include <map>
#include <string>

#include "economy/currency/CollectibleItemPool.h"
#include "engine/events/Event.h"
#include "engine/objects/WeakRef.h"

namespace UI::Currency {

class CollectibleHudItemBase;

// One fly-in of a counter: its items by key, the share each delivers on arrival, and how many have not
// finished yet. It hears its items and reports each arrival, each finished item and the end.
class AnimationInfo {
public:
    using ItemMap = std::map<int, Engine::WeakRef<CollectibleHudItemBase>>;

    Engine::Event<AnimationInfo*> OnCompleted;
    Engine::Event<float, CollectibleHudItemBase*, AnimationInfo*> OnItemRewardEarned;
    Engine::Event<CollectibleHudItemBase*, AnimationInfo*> OnItemCompleted;

    // The items must be flying already; amount / number of items is each one's share.
    AnimationInfo(std::string id, ItemMap items, int amount,
                  CollectibleItemPool<CollectibleHudItemBase>& pool);
    ~AnimationInfo();
    AnimationInfo(const AnimationInfo&) = delete;
    AnimationInfo& operator=(const AnimationInfo&) = delete;

    const std::string& ID() const { return _id; }
    const ItemMap& ItemDict() const { return _itemDict; }
    float AmountPerItem() const { return _amountPerItem; }
    int RemainingItemCount() const { return _remainingItemCount; }
    // Items that have not reached the counter yet (their share is still to come).
    int UndeliveredItemCount() const { return _undeliveredItemCount; }

    // Every item back to the pool; the map emptied.
    void ClearItems();
    // ClearItems, then OnCompleted.
    void ManuelComplete();

private:
    bool Owns(CollectibleHudItemBase* item) const;
    void Item_OnRewardEarned(CollectibleHudItemBase* item);
    void Item_OnAnimationEnd(CollectibleHudItemBase* item);
    void StopListening(CollectibleHudItemBase* item);

    std::string _id;
    ItemMap _itemDict;
    float _amountPerItem;
    int _remainingItemCount;
    int _undeliveredItemCount;
    CollectibleItemPool<CollectibleHudItemBase>* _pool;
};

}  // namespace UI::Currency
