/*
 * Parses the no-ads JSON fields into unlock conditions and product blocks, with the product type
 * decided by the accessor called and not by the text.
 */
#include "economy/offers/NoAdsRemoteConfig.h"

#include <optional>
#include <utility>

#include "economy/purchasing/IAPProductData.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"

namespace GameSystem::Modules::NoAds {

namespace {

using InAppPurchasing::IAPProductData;
using Kelmwick::DaduzidozURE::Core::IAP::ProductType;

// Sets the type after parsing, so it replaces whatever the parsed block held. NoAdsManager builds
// its definitions from the store id alone, so this type does not reach them.
std::shared_ptr<IAPProductData> ParseProduct(const std::string& json, ProductType type) {
    std::optional<IAPProductData> product = IAPProductData::FromJson(json);
    if (!product) return nullptr;
    product->productType = type;
    return std::make_shared<IAPProductData>(std::move(*product));
}

}  // namespace

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> NoAdsRemoteConfig::UnlockConditions() {
    return UnlockSystem::UnlockConditionsToBeOrd::FromJson(NoAdsUnlockConditionsJson.Get());
}

std::shared_ptr<IAPProductData> NoAdsRemoteConfig::NoAdsProduct() {
    return ParseProduct(NoAdsProductJson.Get(), ProductType::NonConsumable);
}

std::shared_ptr<IAPProductData> NoAdsRemoteConfig::NoAdsWithRewardProduct() {
    return ParseProduct(NoAdsWithRewardProductJson.Get(), ProductType::Consumable);
}

}  // namespace GameSystem::Modules::NoAds
