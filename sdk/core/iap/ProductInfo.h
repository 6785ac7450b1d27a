#pragma once

#include <memory>
#include <string>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/ProductMeta.h"
#include "sdk/core/iap/PurchaseStatus.h"
#include "sdk/core/iap/StoreEnums.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// One product of the store catalogue. Events hand out copies (Clone), so a listener that keeps or
// changes one touches no other holder's record.
struct ProductInfo {
    std::string id;  // the catalogue id
    ProductType type = ProductType::Consumable;
    std::string appleAppStoreId;
    std::string googlePlayStoreId;
    ProductMeta meta;
    bool availableToPurchase = false;
    PurchaseStatus purchaseStatus = PurchaseStatus::None;
    std::string receipt;
    // Buying it grants the no-ads state (from the layout entry or the fetched definition).
    bool premiumProvider = false;

    std::shared_ptr<ProductInfo> Clone() const { return std::make_shared<ProductInfo>(*this); }
    bool operator==(const ProductInfo&) const = default;
};
ENGINE_JSON_OBJECT(ProductInfo, (id, "id"), (type, "type"), (appleAppStoreId, "appleAppStoreId"),
                   (googlePlayStoreId, "googlePlayStoreId"), (meta, "meta"),
                   (availableToPurchase, "availableToPurchase"), (purchaseStatus, "purchaseStatus"),
                   (receipt, "receipt"), (premiumProvider, "premiumProvider"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
