#pragma once

#include <functional>
#include <memory>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "economy/Forward.h"

// The screen framework's signals (namespace UI::Common) whose payloads are the reward run's and the
// purchase flow's types.
namespace UI::Common {

// A reward controller files the animation of a confirmed grant with the reward manager; the callback
// plays it.
VANTOR_SIGNAL(UI.Common, EnqueueReward, UI::RewardControllers::MenuRewardsControllerBase*,
              std::shared_ptr<GameSystem::Data::DiffInfo>, std::function<void()>);
// A reward controller's animation has finished.
VANTOR_SIGNAL(UI.Common, MenuRewardAnimationCompleted, UI::RewardControllers::MenuRewardsControllerBase*);
// The reward manager's state, previous then new.
VANTOR_SIGNAL(UI.Common, RewardManagerStateChanged, UI::RewardSystem::RewardManagerState,
              UI::RewardSystem::RewardManagerState);
// A purchase was cancelled or failed, and why.
VANTOR_SIGNAL(UI.Common, OpenPurchaseCancelledPopup, GameSystem::Modules::InAppPurchasing::IAPFailureReason);

}  // namespace UI::Common
