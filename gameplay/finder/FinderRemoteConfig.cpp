/*
 * Turns the finder's configured condition text into the condition object that FinderController
 * hands to the unlock system.
 */
#include "gameplay/finder/FinderRemoteConfig.h"

#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> FinderRemoteConfig::UnlockConditions() {
    return UnlockSystem::UnlockConditionsToBeOrd::FromJson(FinderUnlockConditionJson.Get());
}

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
