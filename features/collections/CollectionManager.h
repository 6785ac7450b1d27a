#pragma once

#include "core/data/gameplay/LevelDifficulty.h"
#include "core/managers/IManager.h"
#include "core/signals/Signals.h"
#include "engine/objects/Component.h"
#include "features/signals/CollectionSignals.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// A stand-in until "Tournament, race, collections and profile": a registered manager whose late
// initialisation, run once after both manager passes, and collection checks are counted. A check
// reports the collection as updated, never as a new one begun, so that the progress panel's step runs
// after every won level; the won level's difficulty is not known here and goes as Normal.
class CollectionManager : public Engine::Component, public Managers::IManager {
public:
    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}
    void LateInitialize() { ++lateInitializeCount_; }
    // Called after every won level, once the level was raised.
    void CheckCollection() {
        ++checkCollectionCount_;
        Vantor::Utils::Signals::Get<::Common::CollectionUpdated>().Dispatch(
            false, LevelSystem::LevelDifficulty::Normal);
    }

    int LateInitializeCount() const { return lateInitializeCount_; }
    int CheckCollectionCount() const { return checkCollectionCount_; }

private:
    int lateInitializeCount_ = 0;
    int checkCollectionCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem
