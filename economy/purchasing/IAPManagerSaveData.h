#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/reflect/StaticClass.h"

namespace GameSystem::Modules::InAppPurchasing {

// A completed purchase that no handler took yet: the SDK's product id and its restored flag.
struct PurchasedProductInfo {
    std::string productId;
    bool isRestored = false;

    bool operator==(const PurchasedProductInfo&) const = default;
};

ENGINE_JSON_OBJECT(PurchasedProductInfo, (productId, "productId"), (isRestored, "isRestored"))

// The purchases that completed while no handler knew their product, in order of arrival; saved at
// every change, so none is lost over a restart.
struct IAPManagerSaveData : Engine::StaticClass<IAPManagerSaveData> {
    static constexpr std::string_view FullName = "GameSystem.Modules.InAppPurchasing.IAPManagerSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Appends an entry and saves.
    static void ReceivePurchaseCompletedEvent(const std::string& productId, bool isRestored);
    // Removes the last entry of that product, if any, and saves.
    static void GivenRewardsForPurchase(const std::string& productId);

    ENGINE_FIELD(std::vector<PurchasedProductInfo>, PurchasedProductInfos,
                 std::vector<PurchasedProductInfo>{});
};

}  // namespace GameSystem::Modules::InAppPurchasing
