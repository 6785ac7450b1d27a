#pragma once

#include <string_view>

#include "gameplay/unlock/UnlockFlagSaveData.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

// Whether the hint feature is unlocked. Each write stores the flag at once, on its own, so an unlock
// survives a kill before the next whole-record save.
struct HintSaveData : UnlockSystem::UnlockFlagSaveData<HintSaveData> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.HintSystem.HintSaveData";

private:
    friend UnlockSystem::UnlockFlagSaveData<HintSaveData>;
    ENGINE_FIELD(bool, _unlocked, false, Engine::Member::NonPublic().JsonProperty());
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
