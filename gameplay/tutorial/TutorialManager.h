#pragma once

#include "core/save/GlobalSaveData.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// Stand-in for the first-level tutorial's manager until the tutorial exists: only the rule of when the
// tutorial is pending.
class TutorialManager {
public:
    // The first-level tutorial is not completed and the player is still on level 1.
    static bool TutorialAvailable() {
        return !SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted &&
               GameSystem::SaveSystem::GlobalSaveData::Level->Amount() == 1;
    }
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
