#pragma once

#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::Modules::BannerOfferSystem {

// Whether the level-fail popup shows its strip of offer packs.
struct BannerOfferRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<BannerOfferRemoteConfig> {
    static constexpr std::string_view FullName =
        "GameSystem.Modules.BannerOfferSystem.BannerOfferRemoteConfig";

    ENGINE_FIELD(bool, BannerOfferAvailable, true);
};

}  // namespace GameSystem::Modules::BannerOfferSystem
