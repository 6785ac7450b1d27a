#pragma once

#include <string_view>

#include "gameplay/unlock/UnlockFlagSaveData.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

// Whether the finder is unlocked; each write stores the flag at once, on its own.
struct FinderSaveData : UnlockSystem::UnlockFlagSaveData<FinderSaveData> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.FinderSystem.FinderSaveData";

private:
    friend UnlockSystem::UnlockFlagSaveData<FinderSaveData>;
    ENGINE_FIELD(bool, _unlocked, false, Engine::Member::NonPublic().JsonProperty());
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
