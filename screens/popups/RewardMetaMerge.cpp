/*
 * Goes through the rewards once and keeps a running sum for each consumable type in a list that
 * grows in step with the result. Null metas are dropped.
 */
#include "screens/popups/RewardMetaMerge.h"

#include "core/data/rewards/RewardData.h"

namespace UI::Popups {

namespace {

using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;

// Gives null for any other kind of reward and for a meta without a record.
const ConsumableRewardData* ConsumableOf(const RewardSignalMeta& meta) {
    return dynamic_cast<const ConsumableRewardData*>(meta.RewardData().get());
}

}  // namespace

std::vector<std::shared_ptr<RewardSignalMeta>> MergeByConsumableType(
    const std::vector<std::shared_ptr<RewardSignalMeta>>& metas) {
    std::vector<std::shared_ptr<RewardSignalMeta>> merged;
    // The copied record of each merged consumable item, beside its meta in `merged`.
    std::vector<std::shared_ptr<ConsumableRewardData>> sums;
    for (const auto& meta : metas) {
        if (meta == nullptr) continue;
        const ConsumableRewardData* reward = ConsumableOf(*meta);
        if (reward == nullptr) {
            merged.push_back(meta);
            // An empty entry keeps the two lists in step; the search below steps over it.
            sums.push_back(nullptr);
            continue;
        }
        bool added = false;
        for (const auto& sum : sums) {
            if (sum == nullptr || sum->ItemType() != reward->ItemType()) continue;
            sum->AddAmount(reward->Amount());
            added = true;
            break;
        }
        if (added) continue;
        // The new meta and the sums share this copy, so amounts added later show up in the result.
        // Position and animation flag come from the type's first reward; those of later ones are
        // not kept.
        auto copy = std::make_shared<ConsumableRewardData>(*reward);
        merged.push_back(
            std::make_shared<RewardSignalMeta>(copy, meta->Position(), meta->PreventAnimation()));
        sums.push_back(std::move(copy));
    }
    return merged;
}

}  // namespace UI::Popups
