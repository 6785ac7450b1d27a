#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::Items {

// The lives mode.
struct PlayerHealthRemoteConfigs
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<PlayerHealthRemoteConfigs> {
    static constexpr std::string_view FullName = "GameSystem.Items.PlayerHealthRemoteConfigs";

    // While off, levels start freely, no life is taken and the regeneration never starts.
    ENGINE_FIELD(bool, IsPlayerHealthActive, false);
    // Regeneration stops here.
    ENGINE_FIELD(int32_t, MaxPlayerHealth, 5, Engine::Member::Range(1, 100));
    // Seconds to regenerate one life; 0 or less regenerates none.
    ENGINE_FIELD(int32_t, PlayerHealthCooldownInSeconds, 60, Engine::Member::Range(1, 86400));
    // Coin price of a full refill in the more-lives popup.
    ENGINE_FIELD(int32_t, PlayerHealthRefillCost, 300, Engine::Member::Range(0, 1000000));
};

}  // namespace GameSystem::Items
