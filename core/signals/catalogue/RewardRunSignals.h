#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// The menu's reward run.
namespace Common {

// A feature granted rewards to show in the menu: the title (the feature's translated name), the rewards,
// the change record; the screen manager queues the reward popup.
VANTOR_SIGNAL(Common, RewardGiven, std::string,
              std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);
// Play the queued reward animations when the menu is next ready.
VANTOR_SIGNAL(Common, EnqueueRunRewards);
// Play the queued reward animations now.
VANTOR_SIGNAL(Common, InstantRunRewards);

}  // namespace Common
