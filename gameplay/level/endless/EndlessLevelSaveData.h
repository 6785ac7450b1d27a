#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::LevelSystem::Endless {

// The seconds played on the current endless level.
struct EndlessLevelSaveData : Engine::StaticClass<EndlessLevelSaveData> {
    static constexpr std::string_view FullName = "GameSystem.LevelSystem.Endless.EndlessLevelSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    ENGINE_FIELD(int32_t, LevelTime, 0);
};

}  // namespace GameSystem::LevelSystem::Endless
