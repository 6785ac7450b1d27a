#pragma once

#include <string>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// A product's store texts and price, in the store's currency.
struct ProductMeta {
    std::string title;
    std::string description;
    std::string currencyCode;
    float price = 0;

    bool operator==(const ProductMeta&) const = default;
};
ENGINE_JSON_OBJECT(ProductMeta, (title, "title"), (description, "description"),
                   (currencyCode, "currencyCode"), (price, "price"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
