#pragma once

#include <string>

#include "sdk/core/iap/StoreEnums.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// A request to add a product the store did not list at its start.
struct IAPProductDefinition {
    std::string id;               // the catalogue id
    std::string storeSpecificId;  // the id in the running platform's store
    ProductType productType = ProductType::Consumable;
    bool premiumProvider = false;
    int premiumProviderDuration = 0;  // kept for the layout's sake: grants are without end

    bool operator==(const IAPProductDefinition&) const = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
