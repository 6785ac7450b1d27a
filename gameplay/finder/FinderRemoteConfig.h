#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::UnlockSystem {
class UnlockConditionsToBeOrd;
}

namespace GameSystem::RevovaZevuvi::FinderSystem {

// The finder: a rewarded-ad booster offered near a level's end that finds a few of the last objects.
struct FinderRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<FinderRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.FinderSystem.FinderRemoteConfig";

    ENGINE_FIELD(bool, FinderAvailable, true);
    // Seconds the offer stays before it hides by itself.
    ENGINE_FIELD(float, FinderLaunchDuration, 10.0f, Engine::Member::Range(0.1, 600));
    // Objects one finder finds.
    ENGINE_FIELD(int32_t, FinderItemCount, 3, Engine::Member::Range(1, 100));
    // The offer follows a find that leaves at most this many objects (and at least one).
    ENGINE_FIELD(int32_t, ItemsRemainingForFinderActivation, 5, Engine::Member::Range(0, 10000));
    // Unlock conditions as JSON; the default is player level at least 8.
    ENGINE_FIELD(std::string, FinderUnlockConditionJson, R"({"or":[{"and":[{"type":"0","count":8}]}]})",
                 Engine::Member::Length(1, 4096));

    // The conditions, parsed afresh on each read; null (logged) when the text does not parse.
    static std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions();
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
