#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

// The level-start rockets and the amount booked for a combo rocket; durations in seconds.
struct RocketRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<RocketRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.RocketSystem.RocketRemoteConfig";

    ENGINE_FIELD(bool, RocketAvailable, true);
    // Launch by themselves once the widget is in place; else the player has RocketFireDuration to press.
    ENGINE_FIELD(bool, FireRocketOnGameStart, true);
    // Most rockets per level start; also the amount booked for each combo rocket.
    ENGINE_FIELD(int32_t, RocketFireCount, 3, Engine::Member::Range(1, 100));
    ENGINE_FIELD(float, RocketFireDuration, 10.0f, Engine::Member::Range(0.1, 600));
    ENGINE_FIELD(float, RocketFireCooldown, 0.4f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketRotateDuration, 0.1f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketScaleDownAmount, 0.6f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketScaleDownDuration, 0.2f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketScaleUpDuration, 0.2f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketMoveDuration, 0.43f, Engine::Member::Range(0, 10));
    ENGINE_FIELD(float, RocketMoveDelay, 0.1f, Engine::Member::Range(0, 10));
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
