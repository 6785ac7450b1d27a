#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::AdBreakSystem {

struct AdBreakRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<AdBreakRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.AdBreakSystem.AdBreakRemoteConfig";

    ENGINE_FIELD(bool, IsAdBreakAvailable, true);
    // Seconds of counted play between ad breaks.
    ENGINE_FIELD(float, AdBreakFrequency, 30.0f, Engine::Member::Range(1, 3600));
    // Seconds of play, over the player's lifetime, before the first ad break can come.
    ENGINE_FIELD(float, AdBreakProtectionTime, 45.0f, Engine::Member::Range(0, 3600));
    ENGINE_FIELD(int32_t, AdBreakCountDownTime, 3, Engine::Member::Range(0, 60));
    // Seconds until the next try when no interstitial could be shown.
    ENGINE_FIELD(int32_t, AdBreakNotAvailableReCheckFrequency, 2, Engine::Member::Range(1, 3600));
};

}  // namespace GameSystem::AdBreakSystem
