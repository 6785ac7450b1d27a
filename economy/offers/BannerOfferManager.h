#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::BannerOfferSystem {

// Names the packs the level-fail strip offers.
class BannerOfferManager : public Engine::Component, public Managers::IManager {
public:
    static constexpr std::string_view StarterPackProductId = "starter_pack";

    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    static bool CanShowBannerOffer();
    // The starter pack while it and the rewarded no-ads pack were never bought and the player does not
    // own the no-ads state, then always the rewarded no-ads pack.
    std::vector<std::string> GetOfferProductIds() const;
    // The catalogue knows the product and the SDK counted at least one sale of it.
    static bool IsProductPurchasedBefore(const std::string& productKey);
};

}  // namespace GameSystem::Modules::BannerOfferSystem
