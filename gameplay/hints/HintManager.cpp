/*
 * Connects hints to the unlock system: Initialize offers this object as an unlockable, and the
 * overrides answer from remote configuration and the saved flag.
 */
#include "gameplay/hints/HintManager.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/hints/HintSaveData.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

using Vantor::Utils::Signals;

void HintManager::Initialize() {
    Signals::Get<::Common::AddUnlockable>().Dispatch(this);
}

bool HintManager::Locked() const {
    return !HintSaveData::Unlocked();
}

bool HintManager::Available() const {
    return HintRemoteConfig::HintAvailable;
}

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> HintManager::UnlockConditions() const {
    return HintRemoteConfig::UnlockConditions();
}

void HintManager::Unlock() {
    // The flag is stored before the signal goes out, so a listener that asks Locked() in response
    // already gets false.
    HintSaveData::SetUnlocked(true);
    Signals::Get<::Common::HintSystemUnlocked>().Dispatch();
}

void HintManager::Lock() {
    HintSaveData::SetUnlocked(false);
}

}  // namespace GameSystem::RevovaZevuvi::HintSystem
