/*
 * Keeps a saved record for each product sold, with its count and dollar total, and converts it to
 * and from JSON.
 */
#include "sdk/core/iap/IAPManagerSave.h"

#include <utility>

#include "engine/json/JsonRead.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

void to_json(Engine::Json& json, const IAPItemSoldData& data) {
    json = Engine::Json{
        {"Id", data.Id}, {"PurchasedCount", data.PurchasedCount}, {"TotalPayment", data.TotalPayment}};
}

// Reads the same three keys that to_json writes; the two must change together.
void from_json(const Engine::Json& json, IAPItemSoldData& data) {
    data.Id = Engine::FromJsonValue<std::string>(json.at("Id"));
    data.PurchasedCount = Engine::FromJsonValue<int32_t>(json.at("PurchasedCount"));
    data.TotalPayment = Engine::FromJsonValue<double>(json.at("TotalPayment"));
}

void IAPManagerSave::SoldIAPItem(const std::string& id, double usdPrice) {
    // Changes a copy and assigns it back whole. An existing entry is kept: a second sale at 0.99
    // takes it from 1 and 0.99 to 2 and 1.98. Saving is left to the caller.
    SoldItems items = _iapSaveDataDict;
    IAPItemSoldData& entry = items.try_emplace(id, IAPItemSoldData{id, 0, 0.0}).first->second;
    entry.PurchasedCount += 1;
    entry.TotalPayment += usdPrice;
    _iapSaveDataDict = std::move(items);
}

std::optional<IAPItemSoldData> IAPManagerSave::TryGetIAPSaveData(const std::string& id) {
    const SoldItems& items = _iapSaveDataDict;
    const auto found = items.find(id);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

// No sales give 0.
double IAPManagerSave::GetTotalPayment() {
    double total = 0.0;
    for (const auto& [id, item] : _iapSaveDataDict.Get()) total += item.TotalPayment;
    return total;
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
