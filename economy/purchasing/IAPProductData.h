#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreEnums.h"

namespace GameSystem::Modules::InAppPurchasing {

// A product as the offers' configurations name it (and the piggy bank stores it): its id on each
// store, its type and the configured price. JSON and saved names are the member names.
struct IAPProductData {
    std::string androidStoreId;
    std::string iosStoreId;
    Kelmwick::DaduzidozURE::Core::IAP::ProductType productType =
        Kelmwick::DaduzidozURE::Core::IAP::ProductType::Consumable;
    float price = 0.0f;
    std::string currencyCode;

    // The id on the store of the running platform.
    const std::string& CurrentStoreId() const;
    // "USD" when no code is configured.
    std::string_view CurrencyCode() const;

    // One record parsed from JSON text; empty, with an error line, when the text is no such record.
    static std::optional<IAPProductData> FromJson(std::string_view json);

    bool operator==(const IAPProductData&) const = default;
};

// The product type as its number (the layout's own spelling is a name).
template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& json, const IAPProductData& data) {
    json = BasicJson::object();
    Engine::JsonObject::Write(json, "androidStoreId", data.androidStoreId);
    Engine::JsonObject::Write(json, "iosStoreId", data.iosStoreId);
    Engine::JsonObject::Write(json, "productType", static_cast<int32_t>(data.productType));
    Engine::JsonObject::Write(json, "price", data.price);
    Engine::JsonObject::Write(json, "currencyCode", data.currencyCode);
}

template <class BasicJson, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& json, IAPProductData& data) {
    Engine::JsonObject::RequireObject(json);
    Engine::JsonObject::Read(json, "androidStoreId", data.androidStoreId);
    Engine::JsonObject::Read(json, "iosStoreId", data.iosStoreId);
    int32_t productType = static_cast<int32_t>(data.productType);
    Engine::JsonObject::Read(json, "productType", productType);
    if (productType < 0 ||
        productType > static_cast<int32_t>(Kelmwick::DaduzidozURE::Core::IAP::ProductType::Subscription))
        throw std::invalid_argument("Unknown product type " + std::to_string(productType));
    data.productType = static_cast<Kelmwick::DaduzidozURE::Core::IAP::ProductType>(productType);
    Engine::JsonObject::Read(json, "price", data.price);
    Engine::JsonObject::Read(json, "currencyCode", data.currencyCode);
}

}  // namespace GameSystem::Modules::InAppPurchasing
