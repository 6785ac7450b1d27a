#pragma once

#include "core/signals/ASignal.h"
#include "engine/Forward.h"
#include "features/Forward.h"

// Daily tasks and the booster rewards they and the progress bar pay.
namespace Common {

// Count one step of a daily task of the given type (a find, a combo, a finished level).
VANTOR_SIGNAL(Common, DailyTaskRequested, GameSystem::RevovaZevuvi::DailyTaskSystem::DailyTaskType);
VANTOR_SIGNAL(Common, DailyTaskUpdated, GameSystem::RevovaZevuvi::DailyTaskSystem::DailyTaskType);
// A daily task reached its target.
VANTOR_SIGNAL(Common, DailyTaskCompleted, GameSystem::RevovaZevuvi::DailyTaskSystem::DailyTaskType);
// Redraw the daily tasks.
VANTOR_SIGNAL(Common, DailyTaskUIUpdated);
// Open the reward-claim popup for a granted reward: the reward and the screen position of its icon.
VANTOR_SIGNAL(Common, RewardClaimed, GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward, Engine::Vector2);
// The player watched the ad that doubles the reward; the application object grants the second share.
VANTOR_SIGNAL(Common, RewardDoubleClaimed, GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward);

}  // namespace Common
