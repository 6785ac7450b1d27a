#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/StoreService.h"
#include "sdk/core/iap/IAPPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::IAP {

// The purchase module: the SDK's store platform over the device's store service. It registers every
// catalogue product with the store, starts purchases, turns the store's answers into the platform
// events, adds products the store did not list at its start and refreshes prices and availability.
// A completion is accepted only with a receipt that names its product and a transaction; each
// accepted one is confirmed to the store once the manager has it.
class StoreIAPPlatform final : public Core::IAP::IAPPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.IAP.StoreIAPPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.iap";
    // The id of the product whose purchase was started last; kept across runs.
    static constexpr std::string_view kPurchasingPreference = "IAP_Product_Purchasing";
    static constexpr std::string_view kDeferredLine = "Purchase deferred: waiting for approval";

    StoreIAPPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     Core::IAP::IAPStoreCatalog* catalog);
    ~StoreIAPPlatform() override;

    // Makes the module available to the purchase manager (when the settings install it).
    static void RegisterModule();

    bool IsInitialized() const override { return storeInitialized_; }
    void Initialize() override;
    void PurchaseProduct(const std::string& productId) override;
    void PurchaseProductWithStoreId(const std::string& storeId) override;
    bool IsPurchasableProduct(const std::string& productId) const override;
    void FetchAdditionalProducts(const std::vector<Core::IAP::IAPProductDefinition>& definitions) override;
    bool IsFetchedProduct(const std::string& productId) const override;
    void RefreshProductsFromStore() override;
    void ClearAllTransactions() override;
    void OnApplicationPause(bool /*paused*/) override {}

private:
    static Engine::StoreService& Service() { return Engine::StoreService::Instance(); }

    void OnServicesInitialized(const std::optional<std::string>& error);
    void OnStoreInitialized();
    void OnStoreInitializeFailed(const Engine::StoreInitializationFailure& failure);
    void OnProcessPurchase(const Engine::StorePurchase& purchase);
    void OnPurchaseFailed(const Engine::StoreProduct& product, const Engine::StoreFailure& failure);
    void OnPurchaseDeferred(const Engine::StoreProduct& product);
    void OnPurchaseCompleted(const Core::IAP::PurchaseDiff& diff);
    void OnStoreProductsFetched(const std::vector<Core::IAP::IAPProductDefinition>& definitions);
    void SendFailEvent(const std::string& productId, Core::IAP::PurchaseFailureReason reason,
                       const std::string& message);
    void AddProduct(Core::IAP::ProductInfo product);

    // The diff of a processed purchase, or none when its receipt does not name it and a transaction.
    static std::optional<Core::IAP::PurchaseDiff> AcceptedDiff(const Engine::StorePurchase& purchase);

    bool storeInitialized_ = false;
    bool isAdditionalProductsFetching_ = false;
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::IAP
