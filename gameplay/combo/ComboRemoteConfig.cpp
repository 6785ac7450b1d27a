#include "gameplay/combo/ComboRemoteConfig.h"

#include <fmt/format.h>

#include "core/logging/AppLog.h"

namespace GameSystem::RevovaZevuvi::ComboSystem {

float ComboRemoteConfig::ValidResetDuration() {
    const float duration = ComboResetDuration;
    if (duration > 0.0f) return duration;  // false for NaN as well
    const float fallback = ComboResetDuration.Default();
    ::Common::AppLog::Error(fmt::format("ComboResetDuration {0} is not above 0; using {1}", duration, fallback),
                            "ComboController");
    return fallback;
}

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
