#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

// Whether the hint feature is unlocked. Each write stores the flag at once, on its own, so an unlock
// survives a kill before the next whole-record save.
struct HintSaveData : Engine::StaticClass<HintSaveData> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.HintSystem.HintSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static bool Unlocked() { return _unlocked; }
    static void SetUnlocked(bool value);

private:
    ENGINE_FIELD(bool, _unlocked, false, Engine::Member::NonPublic().JsonProperty());
};

}  // namespace GameSystem::RevovaZevuvi::HintSystem
