/*
 * Plain data for a price in in-game currency with its repeat and stock settings, comparable by
 * value and convertible to and from JSON.
 */
#pragma once

#include <string>

#include "engine/json/JsonObject.h"
#include "sdk/core/iap/StoreEnums.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// An item bought with an in-game currency.
struct CurrencyConfig {
    std::string currencyKey;
    int currencyAmount = 0;
    RepeatType repeatType = RepeatType::None;
    int repeatCooldown = 0;
    int stockCountInPeriod = 0;

    bool operator==(const CurrencyConfig&) const = default;
};
// A new member needs an entry here to reach the JSON, while the defaulted comparison includes it
// by itself.
ENGINE_JSON_OBJECT(CurrencyConfig, (currencyKey, "currencyKey"), (currencyAmount, "currencyAmount"),
                   (repeatType, "repeatType"), (repeatCooldown, "repeatCooldown"),
                   (stockCountInPeriod, "stockCountInPeriod"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
