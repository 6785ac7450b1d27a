/*
 * Builds the hint unlock conditions from the configured JSON text, for HintManager to pass on when
 * asked.
 */
#include "gameplay/hints/HintRemoteConfig.h"

#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> HintRemoteConfig::UnlockConditions() {
    return UnlockSystem::UnlockConditionsToBeOrd::FromJson(HintUnlockConditionJson.Get());
}

}  // namespace GameSystem::RevovaZevuvi::HintSystem
