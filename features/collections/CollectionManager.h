#pragma once

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// Stand-in for the collection manager until the collections feature exists: a registered manager
// whose late initialisation, run once after both manager passes, and collection checks are counted.
class CollectionManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}
    void LateInitialize() { ++lateInitializeCount_; }
    // Called after every won level, once the level was raised.
    void CheckCollection() { ++checkCollectionCount_; }

    int LateInitializeCount() const { return lateInitializeCount_; }
    int CheckCollectionCount() const { return checkCollectionCount_; }

private:
    int lateInitializeCount_ = 0;
    int checkCollectionCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem
