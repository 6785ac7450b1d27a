#pragma once

#include <map>
#include <string>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Exchange rates against the dollar as fetched on one UTC day.
struct ConversionTable {
    std::string defaultCurrency = "USD";
    std::string date;                    // "yyyy-MM-dd", UTC
    std::map<std::string, float> rates;  // currency code -> units per dollar

    bool operator==(const ConversionTable&) const = default;
};
ENGINE_JSON_OBJECT(ConversionTable, (defaultCurrency, "defaultCurrency"), (date, "date"), (rates, "rates"))

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
