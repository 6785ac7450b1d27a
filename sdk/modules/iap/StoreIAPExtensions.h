#pragma once

#include <string>

#include "engine/services/StoreService.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/PurchaseFailureReason.h"
#include "sdk/core/iap/StoreEnums.h"

namespace Kelmwick::DaduzidozURE::Modules::IAP {

// Conversions between the device store's records and the SDK's. A value the other side has no
// member for raises std::invalid_argument.
class StoreIAPExtensions {
public:
    static Core::IAP::PurchaseFailureReason ToPurchaseFailureReason(
        Engine::StorePurchaseFailureReason reason);
    static Core::IAP::ProductType ToProductType(Engine::StoreProductType type);
    static Engine::StoreProductType ToStoreProductType(Core::IAP::ProductType type);
    // The same id, store-specific id (in the device's store) and type.
    static Engine::StoreProductDefinition ToProductDefinition(
        const Core::IAP::IAPProductDefinition& definition);
    // The store's product as a catalogue product: both store ids are its store-specific id, status None.
    static Core::IAP::ProductInfo ToProductInfo(const Engine::StoreProduct& product);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP
