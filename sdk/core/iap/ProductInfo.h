#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

ENGINE_ENUM(ProductType, int32_t, (Consumable, 0), (NonConsumable, 1), (Subscription, 2))
ENGINE_ENUM(PurchaseStatus, int32_t, (None, 0), (Purchased, 1))

// A product's store texts and price, in the store's currency.
struct ProductMeta {
    std::string title;
    std::string description;
    std::string currencyCode;
    float price = 0;

    bool operator==(const ProductMeta&) const = default;
};

// One product of the store catalogue. Events hand out copies (Clone), so a listener that keeps or
// changes one touches no other holder's record.
struct ProductInfo {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string appleAppStoreId;
    std::string googlePlayStoreId;
    ProductMeta meta;
    bool availableToPurchase = false;
    PurchaseStatus purchaseStatus = PurchaseStatus::None;
    std::string receipt;

    std::shared_ptr<ProductInfo> Clone() const { return std::make_shared<ProductInfo>(*this); }
    bool operator==(const ProductInfo&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
