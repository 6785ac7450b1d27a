#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Forward.h"
#include "engine/objects/Component.h"
#include "features/unlock/UnlockConditionType.h"

namespace GameSystem::UnlockSystem {

class IUnlockable;

// Collects the locked features and unlocks each once its conditions hold: tested when it registers,
// whenever progress is granted and at midnight. A feature leaves the list when it is unlocked, found
// already unlocked or found unavailable; the list is not saved (features register on every launch).
class UnlockManager : public Engine::Component {
public:
    // The player's level number, stars or whole days since the first launch; 0 for any other type.
    static int64_t GetCurrentAmount(UnlockConditionType type);

protected:
    void Awake() override;

private:
    void OnAddUnlockable(IUnlockable* unlockable);
    void OnProgressEarnedGiven(std::shared_ptr<Data::ProgressSignalMeta>, std::shared_ptr<Data::DiffInfo>);
    void OnMidnight();
    void CheckAll();
    // Whether the feature is finished with: unlocked now, already unlocked or unavailable.
    static bool CheckUnlockable(IUnlockable& unlockable);
    // Takes one entry of the feature off the list, the latest registered.
    void Remove(IUnlockable* unlockable);

    // The registered features still waiting, in registration order.
    std::vector<IUnlockable*> unlockables_;
};

}  // namespace GameSystem::UnlockSystem
