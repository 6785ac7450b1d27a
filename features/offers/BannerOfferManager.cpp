/*
 * Answers two separate questions for the level-fail strip: whether it may show, from the remote
 * flag, and which packs it lists, from no-ads ownership. The list ignores the flag.
 */
#include "features/offers/BannerOfferManager.h"

#include "features/offers/BannerOfferRemoteConfig.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace GameSystem::Modules::BannerOfferSystem {

namespace {

bool OwnsNoAds() {
    // A null purchase manager counts as not owning no-ads, so both packs are listed.
    const auto* iap = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
    return iap != nullptr && iap->OwnsNoAds();
}

}  // namespace

bool BannerOfferManager::CanShowBannerOffer() {
    return BannerOfferRemoteConfig::BannerOfferAvailable;
}

std::vector<std::string> BannerOfferManager::GetOfferProductIds() const {
    std::vector<std::string> ids;
    if (!OwnsNoAds()) ids.emplace_back(StarterPackProductId);
    ids.emplace_back(NoAdsWithRewardProductId);
    return ids;
}

}  // namespace GameSystem::Modules::BannerOfferSystem
