#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/gameplay/LevelBaseType.h"
#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::RemoteConfigNS {

// The game-wide remote keys, read mostly by the application object once loading has finished.
struct RemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<RemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RemoteConfigNS.RemoteConfig";

    ENGINE_FIELD(int32_t, TargetFrameRate, 60, Engine::Member::Range(1, 240));
    // Handed to the frame-rate test as the rate a device must hold.
    ENGINE_FIELD(int32_t, PerformanceMinFPS, 40, Engine::Member::Range(1, 240));
    // Empty: no forced update. Otherwise an application older than this version must update.
    ENGINE_FIELD(std::string, ForceUpdateBuildVersion, "", Engine::Member::Length(0, 64));
    ENGINE_FIELD(bool, FirstSessionDirectGameplay, true);
    ENGINE_FIELD(bool, AllSessionsDirectGameplay, false);
    // The level kind a start request asking for Default gets: only Sequential levels can be played.
    ENGINE_FIELD(LevelSystem::LevelBaseType, DefaultLevelBaseType, LevelSystem::LevelBaseType::Sequential,
                 Engine::Member::Range(1, 1));
};

}  // namespace GameSystem::RemoteConfigNS
