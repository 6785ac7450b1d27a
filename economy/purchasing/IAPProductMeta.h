#pragma once

#include <string>
#include <utility>

namespace GameSystem::Modules::InAppPurchasing {

// A product's store price and currency code, as the store reported them; default-built when the catalogue
// does not know the product.
struct IAPProductMeta {
    IAPProductMeta() = default;
    IAPProductMeta(float price, std::string currencyCode)
        : Price(price), CurrencyCode(std::move(currencyCode)) {}

    float Price = 0.0f;
    std::string CurrencyCode;
};

}  // namespace GameSystem::Modules::InAppPurchasing
