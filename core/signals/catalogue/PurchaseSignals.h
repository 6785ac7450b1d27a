#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/signals/ASignal.h"
#include "sdk/Forward.h"

// Signals of the game's purchase layer (namespace GameSystem::Modules::InAppPurchasing).
namespace GameSystem::Modules::InAppPurchasing {

// Buy a product (its layout key) from a screen (its name, any case form).
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, PurchaseIAPProduct, std::string, std::string);
// The store is about to be asked for the product.
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, PurchaseIAPStarted, std::string);
// A purchase completed, live or replayed: product id, purchase screen, and the SDK's last completion
// value (restored) passed on unchanged.
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, PurchaseIAPProductSucceeded, std::string, std::string,
              bool);
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, PurchaseIAPProductFailed, std::string, IAPFailureReason);
// Products to add to the store catalogue. A definition queued twice as the same object is fetched once.
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, FetchAdditionalIAPProducts,
              std::vector<std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::IAPProductDefinition>>);
// A batch of additional products was fetched (or there was nothing to fetch).
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, AdditionalIAPProductsFetched);
// The SDK's purchase manager is ready.
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, IAPManagerInitialized);
// A purchase the SDK completed before loading finished, handed on once the game has started: the
// SDK's five values unchanged (product id, product, receipt, purchase screen, restored).
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, MissedPurchaseCompleted, std::string,
              std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo>, std::string, std::string,
              bool);

}  // namespace GameSystem::Modules::InAppPurchasing
