#pragma once

#include <string>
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

template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& json, const StoreItemInfo& item) {
    json = BasicJson::object();
    Engine::JsonObject::Write(json, "key", item.key);
    Engine::JsonObject::Write(json, "itemType", item.itemType);
    Engine::JsonObject::Write(json, "iapConfig", item.iapConfig);
    Engine::JsonObject::Write(json, "currencyConfig", item.currencyConfig);
    Engine::JsonObject::Write(json, "rewardedConfig", item.rewardedConfig);
    Engine::JsonObject::Write(json, "visualData", item.visualData);
    Engine::JsonObject::Write(json, "dataInfo", item.dataInfo);
    Engine::JsonObject::Write(json, "rewards", item.rewards);
    Engine::JsonObject::Write(json, "userFilters", item.userFilters);
    Engine::JsonObject::Write(json, "startTime", item.startTime);
    Engine::JsonObject::Write(json, "endTime", item.endTime);
    Engine::JsonObject::Write(json, "productType", item.productType);
    Engine::JsonObject::Write(json, "preRequisiteItemIds", item.preRequisiteItemIds);
    Engine::JsonObject::Write(json, "isActive", item.isActive);
    Engine::JsonObject::Write(json, "premiumProvider", item.premiumProvider);
    Engine::JsonObject::Write(json, "premiumProviderDuration", item.premiumProviderDuration);
}

template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& json, StoreItemInfo& item) {
    Engine::JsonObject::RequireObject(json);
    Engine::JsonObject::Read(json, "key", item.key);
    Engine::JsonObject::Read(json, "itemType", item.itemType);
    Engine::JsonObject::Read(json, "iapConfig", item.iapConfig);
    Engine::JsonObject::Read(json, "currencyConfig", item.currencyConfig);
    Engine::JsonObject::Read(json, "rewardedConfig", item.rewardedConfig);
    Engine::JsonObject::Read(json, "visualData", item.visualData);
    Engine::JsonObject::Read(json, "dataInfo", item.dataInfo);
    Engine::JsonObject::Read(json, "rewards", item.rewards);
    Engine::JsonObject::Read(json, "userFilters", item.userFilters);
    Engine::JsonObject::Read(json, "startTime", item.startTime);
    Engine::JsonObject::Read(json, "endTime", item.endTime);
    Engine::JsonObject::Read(json, "productType", item.productType);
    Engine::JsonObject::Read(json, "preRequisiteItemIds", item.preRequisiteItemIds);
    Engine::JsonObject::Read(json, "isActive", item.isActive);
    Engine::JsonObject::Read(json, "premiumProvider", item.premiumProvider);
    Engine::JsonObject::Read(json, "premiumProviderDuration", item.premiumProviderDuration);

    LogInvalidPeriodBounds(item);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
