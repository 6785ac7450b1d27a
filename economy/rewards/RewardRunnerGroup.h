#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/rewards/RewardRunner.h"
#include "engine/events/Subscription.h"

namespace UI::RewardSystem {

// The rewards of one key: started together, finished once every one has reported.
class RewardRunnerGroup : public std::enable_shared_from_this<RewardRunnerGroup> {
public:
    void Add(RewardRunner runner) { rewardRunners_.push_back(std::move(runner)); }
    const std::vector<RewardRunner>& Runners() const { return rewardRunners_; }
    // A blocking reward has not reported yet.
    bool HoldsInput() const;

    // Listens for reports, then starts every reward in the order queued.
    void InvokeActions();

    // Run once, when the last reward has reported.
    std::function<void()> OnComplete;

private:
    void OnAnimationComplete(RewardControllers::MenuRewardsControllerBase* controller);

    std::vector<RewardRunner> rewardRunners_;
    Engine::Subscription reports_;
};

}  // namespace UI::RewardSystem
