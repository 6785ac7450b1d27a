#pragma once

#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::LevelSystem::Endless {

// The endless kind's remote keys: none yet.
struct EndlessRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<EndlessRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.LevelSystem.Endless.EndlessRemoteConfig";
};

}  // namespace GameSystem::LevelSystem::Endless
