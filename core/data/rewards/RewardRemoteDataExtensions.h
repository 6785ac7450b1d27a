#pragma once

#include <memory>

#include "core/chests/ChestRewardData.h"
#include "core/data/rewards/RewardData.h"
#include "core/data/rewards/RewardRemoteData.h"

namespace GameSystem::Data::RewardRemoteData {

// A reward with an amount drawn uniformly from the row's [min, max) by the engine's shared generator;
// a row whose max equals min always gives min.
class RewardRemoteDataExtensions {
public:
    static std::shared_ptr<RewardData::ConsumableRewardData> ToRewardData(
        const ConsumableRewardRemoteData& row);
    static std::shared_ptr<ChestSystem::ChestRewardData> ToRewardData(const ChestRewardRemoteData& row);
};

}  // namespace GameSystem::Data::RewardRemoteData
