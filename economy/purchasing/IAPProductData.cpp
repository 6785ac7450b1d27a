/*
 * Answers which store id and currency apply to a configured product, and reads such a product from
 * JSON.
 */
#include "economy/purchasing/IAPProductData.h"

#include "core/containers/NullableJsonParser.h"
#include "engine/platform/Platform.h"

namespace GameSystem::Modules::InAppPurchasing {

const std::string& IAPProductData::CurrentStoreId() const {
    // Every platform other than iPhone gets the Android id.
    return Engine::Platform::IsIPhone() ? iosStoreId : androidStoreId;
}

std::string_view IAPProductData::CurrencyCode() const {
    // The view may point into currencyCode, so it must not outlive this record or a change to that
    // member.
    return currencyCode.empty() ? std::string_view("USD") : std::string_view(currencyCode);
}

std::optional<IAPProductData> IAPProductData::FromJson(std::string_view json) {
    return ::Common::NullableJsonParser<std::optional<IAPProductData>>::Parse(json);
}

}  // namespace GameSystem::Modules::InAppPurchasing
