#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::RevovaZevuvi::ComboSystem {

// The chain of quick finds and its rewards.
struct ComboRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<ComboRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.ComboSystem.ComboRemoteConfig";

    ENGINE_FIELD(bool, ComboRocketAvailable, false);
    // Seconds without a find after which the chain ends.
    ENGINE_FIELD(float, ComboResetDuration, 2.25f, Engine::Member::Range(0.1, 60));
    // Every this many finds a combo text follows the number (combo rockets off).
    ENGINE_FIELD(int32_t, ComboTextInterval, 5, Engine::Member::Range(1, 1000));
    // Every this many finds a combo rocket launches (combo rockets on).
    ENGINE_FIELD(int32_t, ComboRocketInterval, 10, Engine::Member::Range(1, 1000));
    // Objects one combo rocket targets.
    ENGINE_FIELD(int32_t, ComboRocketCount, 1, Engine::Member::Range(1, 100));

    // Whether `count` is a whole multiple of `interval`; an interval of 0 or less never matches.
    static bool IsMultipleOf(int32_t count, int32_t interval) { return interval > 0 && count % interval == 0; }
};

}  // namespace GameSystem::RevovaZevuvi::ComboSystem
