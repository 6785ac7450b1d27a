#pragma once

#include <functional>
#include <memory>

#include "core/Forward.h"
#include "features/Forward.h"

namespace GameSystem::Managers {

class AppManager;

// The application object's economy: the one place where earn, consume and progress requests change
// the items of the global save record. Lives go to the lives manager, frames and avatars to the
// profile manager; a won level becomes its grants. Earn requests are answered through their result
// callback only, consume and progress requests with their Given signal carrying the request's payload.
// Every handler runs inside the dispatch of its signal: an error ends it and the bus logs it.
class EconomyRequestHandler {
public:
    explicit EconomyRequestHandler(AppManager& app) : app_(app) {}

    void OnConsumableEarned(std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff,
                            std::function<void(bool)> onResult);
    void OnNonConsumableEarned(std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff,
                               std::function<void(bool)> onResult);
    void OnConsumableConsumed(std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff);
    void OnProgressEarned(std::shared_ptr<Data::ProgressSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff);
    void OnCurrentProgressiveEventGameData(std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData> data,
                                           std::shared_ptr<Data::DiffInfo> diff);
    void OnGameplayFinished(bool isSuccess, std::shared_ptr<Gameplay::GameplayResultData> result);
    void OnRewardDoubleClaimed(RevovaZevuvi::Reward::RevovaZevuviReward reward);

private:
    void GrantLevelSuccess(const Gameplay::GameplayResultData& result, bool isPlayerHealthActive);
    // Requests one level-end consumable; its callback shows the grant once applied.
    void EarnLevelEndConsumable(std::shared_ptr<Data::RewardData::ConsumableRewardData> reward);

    AppManager& app_;
    // The level-end grant's latest consumable request and the change record all its grants share,
    // read by the result callback when it is called.
    std::shared_ptr<Data::RewardSignalMeta> consumableMeta_;
    std::shared_ptr<Data::DiffInfo> levelSuccessDiff_;
};

}  // namespace GameSystem::Managers
