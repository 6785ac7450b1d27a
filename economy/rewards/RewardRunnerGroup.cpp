#include "economy/rewards/RewardRunnerGroup.h"

#include <algorithm>
#include <string>

#include "core/signals/Signals.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/objects/GameObject.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::RewardSystem {

using Vantor::Utils::Signals;

void RewardRunnerGroup::InvokeActions() {
    reports_ = Signals::Get<UI::Common::MenuRewardAnimationCompleted>().Subscribe(
        this, &RewardRunnerGroup::OnAnimationComplete);
    for (const RewardRunner& runner : rewardRunners_) runner.Invoke();
}

bool RewardRunnerGroup::HoldsInput() const {
    return std::any_of(rewardRunners_.begin(), rewardRunners_.end(),
                       [](const RewardRunner& r) { return r.IsBlocking() && !r.IsReported(); });
}

void RewardRunnerGroup::OnAnimationComplete(RewardControllers::MenuRewardsControllerBase* controller) {
    if (controller == nullptr) return;
    // Controllers are matched by the object they live on. Each report takes the first reward not yet
    // reported, so that two controllers on one object release each its own blocker.
    const auto runner =
        std::find_if(rewardRunners_.begin(), rewardRunners_.end(), [controller](const RewardRunner& r) {
            const RewardControllers::MenuRewardsControllerBase* own = r.Controller();
            return !r.IsReported() && own != nullptr && own->GetGameObject() == controller->GetGameObject();
        });
    if (runner == rewardRunners_.end()) return;
    runner->MarkReported();
    runner->SetInputBlocked(false);
    if (!std::all_of(rewardRunners_.begin(), rewardRunners_.end(),
                     [](const RewardRunner& r) { return r.IsReported(); }))
        return;
    reports_ = {};
    // The completion may drop the manager's hold on this group and detach itself.
    const std::shared_ptr<RewardRunnerGroup> keepAlive = shared_from_this();
    const std::function<void()> complete = OnComplete;
    if (complete) complete();
}

}  // namespace UI::RewardSystem
