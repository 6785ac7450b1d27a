/*
 * Supplies the configured reset wait after passing it through
 * RemoteValueGuard::AboveZeroOrDefault, labelled "ComboController".
 */
#include "gameplay/combo/ComboRemoteConfig.h"

#include "gameplay/tuning/RemoteValueGuard.h"

namespace GameSystem::RevovaZevuvi::ComboSystem {

float ComboRemoteConfig::ValidResetDuration() {
    return RemoteValueGuard::AboveZeroOrDefault(ComboResetDuration, "ComboController");
}

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
