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
    ENGINE_FIELD(int32_t, RocketFireCount, 3);
    ENGINE_FIELD(float, RocketFireDuration, 10.0f);
    ENGINE_FIELD(float, RocketFireCooldown, 0.4f);
    ENGINE_FIELD(float, RocketRotateDuration, 0.1f);
    ENGINE_FIELD(float, RocketScaleDownAmount, 0.6f);
    ENGINE_FIELD(float, RocketScaleDownDuration, 0.2f);
    ENGINE_FIELD(float, RocketScaleUpDuration, 0.2f);
    ENGINE_FIELD(float, RocketMoveDuration, 0.43f);
    ENGINE_FIELD(float, RocketMoveDelay, 0.1f);

    // Read once the remote values are final (each level's preparation). A fire count of 0 or less
    // finds no target, so the rocket run and the countdown it holds would never end; a press window
    // of 0 s or less (or not a number) would close before it opens. Such a value gives way to its
    // default with an error line.
    static void KeepUsable();
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
