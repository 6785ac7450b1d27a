#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/CurrencyConfig.h"
#include "sdk/core/iap/IAPConfig.h"
#include "sdk/core/iap/RewardInfo.h"
#include "sdk/core/iap/RewardedConfig.h"
#include "sdk/core/iap/StoreEnums.h"
#include "sdk/core/iap/UserFilterData.h"
#include "sdk/core/iap/VisualData.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// One item of a store list. Records hold values only, so a copy is a deep copy.
struct StoreItemInfo {
    static constexpr const char* kWholeYear = "01/01";

    std::string key;  // the item id
    ItemType itemType = ItemType::IAP;
    IAPConfig iapConfig;            // for ItemType::IAP
    CurrencyConfig currencyConfig;  // for ItemType::Currency
    RewardedConfig rewardedConfig;  // for ItemType::Rewarded
    VisualData visualData;
    std::string dataInfo;
    std::vector<RewardInfo> rewards;
    std::vector<UserFilterData> userFilters;
    std::string startTime = kWholeYear;  // "dd/MM"; equal start and end: always valid
    std::string endTime = kWholeYear;
    ProductType productType = ProductType::Consumable;
    std::vector<std::string> preRequisiteItemIds;
    bool isActive = true;
    // Buying it grants the no-ads state; the duration is kept for the layout's sake (grants are without end).
    bool premiumProvider = false;
    int premiumProviderDuration = 0;

    bool operator==(const StoreItemInfo&) const = default;
};

// Logs an engine error for a start or end time that is no "dd/MM" date of this year.
void LogInvalidPeriodBounds(const StoreItemInfo& item);

// Every member under its JSON name, in the order written.
template <class Item, class Visitor>
void VisitStoreItemMembers(Item& item, Visitor&& visit) {
    visit("key", item.key);
    visit("itemType", item.itemType);
    visit("iapConfig", item.iapConfig);
    visit("currencyConfig", item.currencyConfig);
    visit("rewardedConfig", item.rewardedConfig);
    visit("visualData", item.visualData);
    visit("dataInfo", item.dataInfo);
    visit("rewards", item.rewards);
    visit("userFilters", item.userFilters);
    visit("startTime", item.startTime);
    visit("endTime", item.endTime);
    visit("productType", item.productType);
    visit("preRequisiteItemIds", item.preRequisiteItemIds);
    visit("isActive", item.isActive);
    visit("premiumProvider", item.premiumProvider);
    visit("premiumProviderDuration", item.premiumProviderDuration);
}

template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& json, const StoreItemInfo& item) {
    json = BasicJson::object();
    VisitStoreItemMembers(item, [&json](std::string_view name, const auto& value) {
        Engine::JsonObject::Write(json, name, value);
    });
}

template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& json, StoreItemInfo& item) {
    Engine::JsonObject::RequireObject(json);
    VisitStoreItemMembers(
        item, [&json](std::string_view name, auto& value) { Engine::JsonObject::Read(json, name, value); });
    LogInvalidPeriodBounds(item);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
