#pragma once

#include <cstdint>

#include "economy/purchasing/IAPProductData.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::Modules::LimitedOffer {

// What the offer sells: its gold and its product. Member names are matched ignoring case.
struct LimitedOfferRemoteData {
    int32_t coin = 0;
    InAppPurchasing::IAPProductData iAPProductData;
};

ENGINE_JSON_OBJECT_IGNORE_CASE(LimitedOfferRemoteData, (coin, "coin"), (iAPProductData, "iapProductData"))

}  // namespace GameSystem::Modules::LimitedOffer
