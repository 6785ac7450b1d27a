#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Units sold of one catalogue product and what they brought, in US dollars.
struct IAPItemSoldData {
    std::string Id;
    int32_t PurchasedCount = 0;
    double TotalPayment = 0.0;

    bool operator==(const IAPItemSoldData&) const = default;
};

void to_json(Engine::Json& json, const IAPItemSoldData& data);
void from_json(const Engine::Json& json, IAPItemSoldData& data);

// The purchase manager's saved state: the live store layout (on this device only) and the sold
// counts per catalogue id.
struct IAPManagerSave : Engine::StaticClass<IAPManagerSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.IAP.IAPManagerSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    using SoldItems = std::map<std::string, IAPItemSoldData>;

    // The JSON of the live layout; empty until a layout was received.
    ENGINE_FIELD(std::string, StoreConfigCache, "",
                 Engine::Member::Public().With(SaveSystem::SaveFieldTypeAttribute{
                     SaveSystem::SaveFieldType::Local}));

    // One more unit of the product sold for `usdPrice` dollars.
    static void SoldIAPItem(const std::string& id, double usdPrice);
    static std::optional<IAPItemSoldData> TryGetIAPSaveData(const std::string& id);
    static double GetTotalPayment();

private:
    ENGINE_FIELD(SoldItems, _iapSaveDataDict, SoldItems{}, Engine::Member::NonPublic().JsonProperty());
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
