#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"

// The piggy bank.
namespace Common {

// Coins were added to the piggy bank (after a level or a rewarded ad).
VANTOR_SIGNAL(Common, PiggyBankRewardEarnedGiven, std::shared_ptr<GameSystem::Data::OldRewardSignalMeta>);
// Whether the piggy bank can be broken changed; the new state.
VANTOR_SIGNAL(Common, PiggyBankClaimableChanged, bool);
VANTOR_SIGNAL(Common, PiggyBankEnded);
// The piggy bank's store product data arrived.
VANTOR_SIGNAL(Common, PiggyBankIAPInfoUpdated);
// The piggy bank's coins were granted: the title, the rewards, the change record.
VANTOR_SIGNAL(Common, PiggyRewardGiven, std::string,
              std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>,
              std::shared_ptr<GameSystem::Data::DiffInfo>);

}  // namespace Common
