#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::BannerOfferSystem {

// Names the packs the level-fail strip offers. A stand-in until Store and purchases: nothing can be
// bought yet, so neither pack was ever bought and only the no-ads ownership (the SDK's purchase
// manager) leaves the starter pack out.
class BannerOfferManager : public Engine::Component, public Managers::IManager {
public:
    static constexpr std::string_view StarterPackProductId = "starter_pack";
    static constexpr std::string_view NoAdsWithRewardProductId = "remove_ads_with_reward";

    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    static bool CanShowBannerOffer();
    // The starter pack first while the player owns no no-ads pack, then always the no-ads pack with
    // its reward.
    std::vector<std::string> GetOfferProductIds() const;
};

}  // namespace GameSystem::Modules::BannerOfferSystem
