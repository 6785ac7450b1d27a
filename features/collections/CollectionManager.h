#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// Stand-in for the collection manager until the collections feature exists: a registered manager
// whose late initialisation, run once after both manager passes, is counted.
class CollectionManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}
    void LateInitialize() { ++lateInitializeCount_; }

    int LateInitializeCount() const { return lateInitializeCount_; }

private:
    int lateInitializeCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem
