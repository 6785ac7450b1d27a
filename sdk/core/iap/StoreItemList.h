#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreEnums.h"
#include "sdk/core/iap/StoreItemInfo.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The items of one placement (a store section or an offer), in the order they are shown.
struct StoreItemList {
    std::vector<StoreItemInfo> storeItems;
    std::string placement;  // identifies the list
    SortType sort = SortType::None;
    int collapsedStateBundleCount = 0;

    bool operator==(const StoreItemList&) const = default;
};
ENGINE_JSON_OBJECT(StoreItemList, (storeItems, "storeItems"), (placement, "placement"), (sort, "sort"),
                   (collapsedStateBundleCount, "collapsedStateBundleCount"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
