#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/ProductInfo.h"

namespace GameSystem::Modules::InAppPurchasing {

// A product as the offers' configurations name it (and the piggy bank stores it): its id on each
// store, its type and the configured price. JSON and saved names are the member names.
struct IAPProductData {
    std::string androidStoreId;
    std::string iosStoreId;
    Kelmwick::DaduzidozURE::Core::IAP::ProductType productType =
        Kelmwick::DaduzidozURE::Core::IAP::ProductType::Consumable;
    float price = 0.0f;
    std::string currencyCode;

    // The id on the store of the running platform.
    const std::string& CurrentStoreId() const;
    // "USD" when no code is configured.
    std::string_view CurrencyCode() const;

    // One record parsed from JSON text; empty, with an error line, when the text is no such record.
    static std::optional<IAPProductData> FromJson(std::string_view json);

    bool operator==(const IAPProductData&) const = default;
};

ENGINE_JSON_OBJECT(IAPProductData, (androidStoreId, "androidStoreId"), (iosStoreId, "iosStoreId"),
                   (productType, "productType"), (price, "price"), (currencyCode, "currencyCode"))

}  // namespace GameSystem::Modules::InAppPurchasing
