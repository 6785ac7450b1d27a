/*
 * Turns a configured row into a concrete reward by drawing its amount once per call, so repeated
 * calls on one row can give different amounts.
 */
#include "core/data/rewards/RewardRemoteDataExtensions.h"

#include "engine/random/Random.h"

namespace GameSystem::Data::RewardRemoteData {

std::shared_ptr<RewardData::ConsumableRewardData> RewardRemoteDataExtensions::ToRewardData(
    const ConsumableRewardRemoteData& row) {
    return std::make_shared<RewardData::ConsumableRewardData>(
        row.ItemType(), Engine::Random::Range(row.Min(), row.Max()), row.CountType());
}

std::shared_ptr<ChestSystem::ChestRewardData> RewardRemoteDataExtensions::ToRewardData(
    const ChestRewardRemoteData& row) {
    // The row's count type is not passed on, so a chest row marked Infinite still gives a reward
    // counted as Amount.
    return std::make_shared<ChestSystem::ChestRewardData>(row.ChestType(),
                                                          Engine::Random::Range(row.Min(), row.Max()));
}

}  // namespace GameSystem::Data::RewardRemoteData
