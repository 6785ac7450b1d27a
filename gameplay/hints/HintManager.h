#pragma once

#include <memory>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "features/unlock/IUnlockable.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

// The hint feature's switch: available by remote configuration, locked until the unlock manager finds
// its conditions met; the lock state is kept in HintSaveData across runs.
class HintManager : public Engine::Component, public Managers::IManager, public UnlockSystem::IUnlockable {
public:
    void OnRemoteConfigLoaded() override {}
    // Registers with the unlock manager, which tests the conditions at once.
    void Initialize() override;

    bool Locked() const override;
    bool Available() const override;
    std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    // Stores the flag and announces HintSystemUnlocked.
    void Unlock() override;
    void Lock() override;
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
