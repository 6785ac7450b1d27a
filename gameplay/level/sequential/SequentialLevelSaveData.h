#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::LevelSystem::Sequential {

// The seconds played on the current sequential level. They add up over retries, continues and
// sessions of the same level until it is finished.
struct SequentialLevelSaveData : Engine::StaticClass<SequentialLevelSaveData> {
    static constexpr std::string_view FullName = "GameSystem.LevelSystem.Sequential.SequentialLevelSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Back to 0, stored at once.
    static void ResetSessionData();

    ENGINE_FIELD(int32_t, LevelTime, 0);
};

}  // namespace GameSystem::LevelSystem::Sequential
