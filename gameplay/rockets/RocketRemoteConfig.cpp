/*
 * Passes the rocket count and the press window's length to the guard that keeps them above zero;
 * other values are untouched.
 */
#include "gameplay/rockets/RocketRemoteConfig.h"

#include "gameplay/tuning/RemoteValueGuard.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

void RocketRemoteConfig::KeepUsable() {
    constexpr std::string_view kTag = "RocketRemoteConfig";
    RemoteValueGuard::KeepAboveZero(RocketFireCount, kTag);
    RemoteValueGuard::KeepAboveZero(RocketFireDuration, kTag);
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
