#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace GameSystem::UnlockSystem {
class UnlockConditionsToBeOrd;
}

namespace GameSystem::Modules::InAppPurchasing {
struct IAPProductData;
}

namespace GameSystem::Modules::NoAds {

struct NoAdsRemoteConfig : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<NoAdsRemoteConfig> {
    static constexpr std::string_view FullName = "GameSystem.Modules.NoAds.NoAdsRemoteConfig";

    ENGINE_FIELD(bool, NoAdsAvailable, true);
    // Unlocked at once.
    ENGINE_FIELD(std::string, NoAdsUnlockConditionsJson, R"({"or":[{"and":[{"type":"0","count":0}]}]})",
                 Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, NoAdsProductJson,
                 R"({"androidStoreId":"remove_ads","iosStoreId":"remove_ads"})",
                 Engine::Member::Length(0, 4096));
    ENGINE_FIELD(std::string, NoAdsWithRewardProductJson,
                 R"({"androidStoreId":"remove_ads_with_reward","iosStoreId":"remove_ads_with_reward"})",
                 Engine::Member::Length(0, 4096));

    // Parsed afresh on each read; null (logged) when the text does not parse.
    static std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions();
    // The plain product, marked non-consumable, and the rewarded one, marked consumable.
    static std::shared_ptr<InAppPurchasing::IAPProductData> NoAdsProduct();
    static std::shared_ptr<InAppPurchasing::IAPProductData> NoAdsWithRewardProduct();
};

}  // namespace GameSystem::Modules::NoAds
