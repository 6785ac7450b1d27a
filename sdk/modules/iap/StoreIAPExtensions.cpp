/*
 * Translates enums and product records between the device store's types and the SDK's. The enum
 * conversions are switches without a default case, so a value matching no case drops out of the
 * switch and reaches the throw below it. The record conversions call the enum conversions, so an
 * unknown product type makes them throw as well. Nothing is kept between calls.
 */
#include "sdk/modules/iap/StoreIAPExtensions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Kelmwick::DaduzidozURE::Modules::IAP {

using Core::IAP::ProductType;
using Core::IAP::PurchaseFailureReason;
using Engine::StorePurchaseFailureReason;

PurchaseFailureReason StoreIAPExtensions::ToPurchaseFailureReason(StorePurchaseFailureReason reason) {
    switch (reason) {
        case StorePurchaseFailureReason::PurchasingUnavailable:
            return PurchaseFailureReason::PurchasingUnavailable;
        case StorePurchaseFailureReason::ExistingPurchasePending:
            return PurchaseFailureReason::ExistingPurchasePending;
        case StorePurchaseFailureReason::ProductUnavailable:
            return PurchaseFailureReason::ProductUnavailable;
        case StorePurchaseFailureReason::SignatureInvalid:
            return PurchaseFailureReason::SignatureInvalid;
        case StorePurchaseFailureReason::UserCancelled:
            return PurchaseFailureReason::UserCancelled;
        case StorePurchaseFailureReason::PaymentDeclined:
            return PurchaseFailureReason::PaymentDeclined;
        case StorePurchaseFailureReason::DuplicateTransaction:
            return PurchaseFailureReason::DuplicateTransaction;
        case StorePurchaseFailureReason::Unknown:
            return PurchaseFailureReason::Unknown;
    }
    // With no default case above, a compiler can warn when an enumerator is added but not mapped;
    // at run time such a value ends here.
    throw std::invalid_argument(fmt::format("Unhandled PurchaseFailureReason: {}", Engine::ToString(reason)));
}

ProductType StoreIAPExtensions::ToProductType(Engine::StoreProductType type) {
    switch (type) {
        case Engine::StoreProductType::Consumable:
            return ProductType::Consumable;
        case Engine::StoreProductType::NonConsumable:
            return ProductType::NonConsumable;
        case Engine::StoreProductType::Subscription:
            return ProductType::Subscription;
    }
    throw std::invalid_argument(fmt::format("Unhandled ProductType: {}", Engine::ToString(type)));
}

Engine::StoreProductType StoreIAPExtensions::ToStoreProductType(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return Engine::StoreProductType::Consumable;
        case ProductType::NonConsumable:
            return Engine::StoreProductType::NonConsumable;
        case ProductType::Subscription:
            return Engine::StoreProductType::Subscription;
    }
    // Outside the enum there is no spelling: the number names it.
    throw std::invalid_argument(
        fmt::format("Unhandled Kelmwick.DaduzidozURE.Core.IAP.ProductType: {}", static_cast<int32_t>(type)));
}

// A definition carries one store-specific id, so it is filed under the name of the device's own
// store alone. The start-up list in StoreIAPPlatform::OnServicesInitialized has an id for both
// stores instead.
Engine::StoreProductDefinition StoreIAPExtensions::ToProductDefinition(
    const Core::IAP::IAPProductDefinition& definition) {
    return {definition.id,
            ToStoreProductType(definition.productType),
            {{std::string(Engine::StoreService::DeviceStoreName()), definition.storeSpecificId}}};
}

// Fields not assigned here keep ProductInfo's defaults. The premium provider is one of them: the
// store's record does not supply it, and StoreIAPPlatform::OnStoreProductsFetched fills it in
// afterwards.
Core::IAP::ProductInfo StoreIAPExtensions::ToProductInfo(const Engine::StoreProduct& product) {
    Core::IAP::ProductInfo info;
    info.id = product.definition.id;
    info.type = ToProductType(product.definition.type);
    info.appleAppStoreId = product.storeSpecificId;
    info.googlePlayStoreId = product.storeSpecificId;
    info.availableToPurchase = product.availableToPurchase;
    // A float holds about seven significant digits, so a price of 9.99 is kept as roughly
    // 9.98999977. Compare such prices with a tolerance, not for equality.
    info.meta = {product.title, product.description, product.isoCurrencyCode,
                 static_cast<float>(product.price)};
    info.receipt = product.receipt;
    return info;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP
