#pragma once

#include <string>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/ProductMeta.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The store side of an in-app purchase item. Its catalogue id is `androidKey`.
struct IAPConfig {
    std::string iosKey;
    std::string androidKey;
    float usdPrice = 0;
    int stockCount = 0;  // below 1: unlimited
    ProductMeta meta;    // the store's price, filled at run time; not part of the layout JSON

    bool operator==(const IAPConfig&) const = default;
};
ENGINE_JSON_OBJECT(IAPConfig, (iosKey, "iosKey"), (androidKey, "androidKey"), (usdPrice, "usdPrice"),
                   (stockCount, "stockCount"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
