#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

// Whether the finder is unlocked; each write stores the flag at once, on its own.
struct FinderSaveData : Engine::StaticClass<FinderSaveData> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.FinderSystem.FinderSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    static bool Unlocked() { return _unlocked; }
    static void SetUnlocked(bool value);

private:
    ENGINE_FIELD(bool, _unlocked, false, Engine::Member::NonPublic().JsonProperty());
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
