#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/iap/IAPPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

// The store platform when no store module is installed. Every operation writes a debug line;
// Initialize marks it initialised without a result event, and it raises no event at all, so a
// purchase through it never gets an answer.
class DummyIAPPlatform final : public IAPPlatformBase {
public:
    DummyIAPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAPStoreCatalog* catalog);

    bool IsInitialized() const override;
    void Initialize() override;
    void PurchaseProduct(const std::string& productId) override;
    void PurchaseProductWithStoreId(const std::string& storeId) override;
    bool IsPurchasableProduct(const std::string& productId) const override;
    void FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) override;
    bool IsFetchedProduct(const std::string& productId) const override;
    void RefreshProductsFromStore() override;
    void ClearAllTransactions() override;
    void OnApplicationPause(bool paused) override;

private:
    bool isInitialized_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
