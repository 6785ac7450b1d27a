/*
 * Follows one group of flying items through two events that each item raises. The reward event
 * lowers the undelivered count and passes on the item's equal share; the end event drops the item
 * from the map and, when none remain, reports completion. ClearItems and ManuelComplete cut a
 * flight short by sending the items still in the map back to the pool.
 */
#include "economy/currency/AnimationInfo.h"

#include <utility>

#include "economy/currency/CollectibleHudItemBase.h"

namespace UI::Currency {

// Members initialize in declared order, so _itemDict is filled before its size is read. An amount
// of 25 over 8 items gives 3.125 each; an empty map gives 0 instead of a division by zero.
AnimationInfo::AnimationInfo(std::string id, ItemMap items, int amount,
                             CollectibleItemPool<CollectibleHudItemBase>& pool)
    : _id(std::move(id)),
      _itemDict(std::move(items)),
      _amountPerItem(_itemDict.empty() ? 0.0f
                                       : static_cast<float>(amount) / static_cast<float>(_itemDict.size())),
      _remainingItemCount(static_cast<int>(_itemDict.size())),
      _undeliveredItemCount(_remainingItemCount),
      _pool(&pool) {
    for (auto& [key, ref] : _itemDict) {
        if (CollectibleHudItemBase* item = ref.Get()) {
            item->OnRewardEard.Add(this, &AnimationInfo::Item_OnRewardEarned);
            item->OnAnimationEnd.Add(this, &AnimationInfo::Item_OnAnimationEnd);
        }
    }
}

AnimationInfo::~AnimationInfo() {
    for (auto& [key, ref] : _itemDict)
        if (CollectibleHudItemBase* item = ref.Get()) StopListening(item);
}

// Pooled items are reused, so a matching id and key are not enough: the entry must also point to
// this very item.
bool AnimationInfo::Owns(CollectibleHudItemBase* item) const {
    if (item == nullptr || item->AnimId() != _id) return false;
    const auto found = _itemDict.find(item->Id());
    return found != _itemDict.end() && found->second.Get() == item;
}

void AnimationInfo::StopListening(CollectibleHudItemBase* item) {
    item->OnRewardEard.Remove(this, &AnimationInfo::Item_OnRewardEarned);
    item->OnAnimationEnd.Remove(this, &AnimationInfo::Item_OnAnimationEnd);
}

void AnimationInfo::Item_OnRewardEarned(CollectibleHudItemBase* item) {
    if (!Owns(item)) return;
    // Dropping the reward listener first keeps an item from delivering its share twice.
    item->OnRewardEard.Remove(this, &AnimationInfo::Item_OnRewardEarned);
    --_undeliveredItemCount;
    OnItemRewardEarned.Invoke(_amountPerItem, item, this);
}

void AnimationInfo::Item_OnAnimationEnd(CollectibleHudItemBase* item) {
    if (!Owns(item)) return;
    StopListening(item);
    // The entry goes before the report, so a handler that returns the item to the pool leaves
    // nothing here for ClearItems to release again.
    _itemDict.erase(item->Id());
    --_remainingItemCount;
    OnItemCompleted.Invoke(item, this);
    if (_remainingItemCount == 0) OnCompleted.Invoke(this);
}

void AnimationInfo::ClearItems() {
    // The map is emptied before the first release, so Owns answers false to an event raised
    // meanwhile. The two counts keep their values.
    ItemMap items;
    items.swap(_itemDict);
    for (auto& [key, ref] : items) {
        if (CollectibleHudItemBase* item = ref.Get()) {
            StopListening(item);
            _pool->Pool().Release(item);
        }
    }
}

void AnimationInfo::ManuelComplete() {
    ClearItems();
    OnCompleted.Invoke(this);
}

}  // namespace UI::Currency
