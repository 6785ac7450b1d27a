#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::Items {

// The lives mode.
struct PlayerHealthRemoteConfigs
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<PlayerHealthRemoteConfigs> {
    static constexpr std::string_view FullName = "GameSystem.Items.PlayerHealthRemoteConfigs";

    // While off, levels start freely and no life is taken or regenerated.
    ENGINE_FIELD(bool, IsPlayerHealthActive, false);
    ENGINE_FIELD(int32_t, MaxPlayerHealth, 5);
    // Seconds to regenerate one life.
    ENGINE_FIELD(int32_t, PlayerHealthCooldownInSeconds, 60);
    // Coin price of a full refill.
    ENGINE_FIELD(int32_t, PlayerHealthRefillCost, 300);
};

}  // namespace GameSystem::Items
