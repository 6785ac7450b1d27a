/*
 * Decides whether the banner offer can be shown and which products it lists, from the remote
 * config, the no-ads state and the saved purchases.
 */
#include "economy/offers/BannerOfferManager.h"

#include <memory>
#include <optional>

#include "economy/offers/NoAdsManager.h"
#include "economy/offers/NoAdsState.h"
#include "economy/purchasing/IAPManager.h"
#include "features/offers/BannerOfferRemoteConfig.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/ProductInfo.h"

namespace GameSystem::Modules::BannerOfferSystem {

bool BannerOfferManager::CanShowBannerOffer() {
    return BannerOfferRemoteConfig::BannerOfferAvailable;
}

std::vector<std::string> BannerOfferManager::GetOfferProductIds() const {
    const std::string starterPack(StarterPackProductId);
    const std::string noAdsWithReward(NoAds::NoAdsManager::NoAdsWithRewardProductId);
    std::vector<std::string> ids;
    // Either earlier purchase, or owned no-ads, drops the starter pack. The no-ads product is
    // added regardless, so the list is never empty and the starter pack, if present, comes first.
    if (!IsProductPurchasedBefore(starterPack) && !IsProductPurchasedBefore(noAdsWithReward) &&
        !NoAds::NoAdsState::IsOwned())
        ids.push_back(starterPack);
    ids.push_back(noAdsWithReward);
    return ids;
}

bool BannerOfferManager::IsProductPurchasedBefore(const std::string& productKey) {
    std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo> info;
    if (!InAppPurchasing::IAPManager::TryGetProductInfo(productKey, info)) return false;
    // Sales are saved under the product's id, not its key. An unknown key, a missing record or a
    // count of 0 all mean not purchased.
    const auto sold = Kelmwick::DaduzidozURE::Core::IAP::IAPManagerSave::TryGetIAPSaveData(info->id);
    return sold && sold->PurchasedCount > 0;
}

}  // namespace GameSystem::Modules::BannerOfferSystem
