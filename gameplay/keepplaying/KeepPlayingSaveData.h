#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::KeepPlaying {

// The continues bought with coins or an ad for the current level; it picks the next continue tier.
// Set in memory; stored with the record's next save.
struct KeepPlayingSaveData : Engine::StaticClass<KeepPlayingSaveData> {
    static constexpr std::string_view FullName = "GameSystem.KeepPlaying.KeepPlayingSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    ENGINE_FIELD(int32_t, KeepPlayingCount, 0);
};

}  // namespace GameSystem::KeepPlaying
