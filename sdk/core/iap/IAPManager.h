#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/iap/AdditionalProductsFetchingFailureReason.h"
#include "sdk/core/iap/IAPPlatformBase.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/PurchaseFailureReason.h"
#include "sdk/core/iap/StoreInfo.h"
#include "sdk/core/settings/SettingsEnums.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {
class CrashMonitoringManager;
}

namespace Kelmwick::DaduzidozURE::Core::IAP {

class CurrencyConversionHandler;
class IAPAdditionalProductFetcher;
class IAPStoreCatalog;

// The SDK's store: it keeps the store layout (which items exist where, at which price, stock and
// period), the product catalogue with the store's prices and the sold counts, turns the game's
// purchase requests into store purchases on the platform and reports their results. It also keeps
// the no-ads state that premium products grant.
class IAPManager final : public ManagerBase {
public:
    // Builds the platform the manager runs on, over the manager's catalogue.
    using PlatformFactory = std::function<std::unique_ptr<IAPPlatformBase>(
        Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings, IAPStoreCatalog* catalog)>;

    static constexpr std::string_view DefaultConfigResource = "StoreDefaultConfig";
    static constexpr std::string_view PurchaserCrashKey = "Purchaser";

    // On the installed store module's platform, else the dummy.
    IAPManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
               CrashMonitoring::CrashMonitoringManager* crashMonitoringManager);
    // Tests build the manager on their own platform.
    IAPManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
               CrashMonitoring::CrashMonitoringManager* crashMonitoringManager,
               const PlatformFactory& platform);
    ~IAPManager() override;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override;
    void OnApplicationPause(bool paused, bool hasPauseReason) override;

    // ---- state ----
    // The store platform has finished initialising.
    bool IsInitialized() const;
    // Null when the manager could not start (no default layout).
    IAPPlatformBase* Platform() const { return platform_.get(); }
    bool IsDummy() const { return isDummy_; }
    // Null when the manager could not start.
    const IAPAdditionalProductFetcher* AdditionalProductFetcher() const { return fetcher_.get(); }
    // The remote configuration has completed loading (the fetcher waits for it).
    bool IsRemoteConfigLoaded() const;

    // ---- layout ----
    // The live layout: built on first read from the saved cache, else from the default layout.
    const IAP::StoreInfo& StoreInfo();
    // The first item of that key that is active and inside its period; with checkPassiveProducts,
    // else the first of that key at all. An empty key never matches.
    bool TryGetStoreItem(const std::string& key, StoreItemInfo& item, bool checkPassiveProducts);
    // False when no list has the placement; else its items (only the active ones inside their period
    // unless checkPassiveProducts), in stored order.
    bool TryGetStoreItemsWithPlacement(const std::string& placement, std::vector<StoreItemInfo>& items,
                                       bool checkPassiveProducts);
    // False without an active item of the key; true for items other than IAP, an unlimited stock
    // (below 1) or while fewer units of its catalogue id were sold than its stock.
    bool HasStock(const std::string& key);
    // A new layout from the remote configuration or the backend (parsed JSON), with the
    // comma-separated keys it updates. A layout that does not read as a store layout is refused with
    // an error line and the live one kept.
    void UpdateStoreInfo(const Engine::Json& storeInfo, const std::string& updatedKeys,
                         StoreInfoSource source);
    // Every IAP item whose catalogue id names a product takes that product's store price.
    void UpdateStoreItemMetas();

    // ---- catalogue ----
    // The live catalogue record, or null.
    ProductInfo* GetProductInfo(const std::string& id);
    bool TryGetProductInfo(const std::string& id, ProductInfo*& product);
    // The product whose store id on the running platform (Google on Android, Apple elsewhere) is
    // `storeId`, or null.
    ProductInfo* GetProductInfoFromStoreId(const std::string& storeId);
    bool IsProductPurchased(const std::string& id);
    bool IsPurchasableProduct(const std::string& id) const;
    bool IsFetchedProduct(const std::string& id) const;
    void FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions);
    void FetchAdditionalProduct(const IAPProductDefinition& definition);

    // ---- purchases ----
    // Remembers the calling screen (snake case) and asks the platform to buy.
    void PurchaseProduct(const std::string& productId, const std::string& purchaseScreen);
    // Rate of the currency against the US dollar: 1 for the dollar, 0 when unknown.
    float GetExchangeRate(const std::string& currencyCode) const;
    // The price in US dollars at today's rate; 0 without a rate.
    double UsdPrice(const ProductMeta& meta) const;

    // ---- no-ads state ----
    bool OwnsNoAds() const;
    // Grants the no-ads state without end and saves it.
    void GrantNoAds();

    // ---- events ----
    Engine::Event<> OnInitialized;
    Engine::Event<> OnInitializeFailed;
    Engine::Event<const std::string&> OnPurchaseStarted;
    // Product id, a copy of the product, the receipt record as JSON, the purchase screen, restored.
    Engine::Event<const std::string&, const std::shared_ptr<ProductInfo>&, const std::string&,
                  const std::string&, bool>
        OnPurchaseCompleted;
    Engine::Event<const std::string&, PurchaseFailureReason, const std::string&> OnPurchaseFailed;
    Engine::Event<> OnPurchasesUpdated;
    Engine::Event<> OnAdditionalProductsFetched;
    // Never raised: failed fetches are retried inside the fetcher.
    Engine::Event<AdditionalProductsFetchingFailureReason> OnAdditionalProductsFetchingFailed;
    Engine::Event<const std::vector<std::string>&> OnStoreInfoUpdated;

private:
    void Subscribe();
    void UpdateCatalogueFromLayout();
    // Products of the layout's premium items provide the no-ads state; true when one changed.
    bool MarkPremiumProducts(IAP::StoreInfo& layout);
    const StoreItemInfo* FindStoreItem(const std::string& key, bool checkPassiveProducts);
    void SaveLayout();
    void SetPurchaserKey();
    // A product's purchase state from the store, saved; OnPurchasesUpdated.
    void UpdatePurchase(const std::string& productId, PurchaseStatus status, const std::string& receipt);

    void Platform_OnInitializeResult(bool success);
    void Platform_OnPurchaseStarted(const std::string& productId);
    void Platform_OnProductPurchaseCompleted(const PurchaseDiff& diff, bool isRestored);
    void Platform_OnProductPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                          const std::string& message);
    void Platform_OnPurchaseCancelled(const std::string& productId);
    void Platform_OnDuplicatedPurchase(const PurchaseDiff& diff);
    void Platform_OnProductDataUpdated(bool availableToPurchase, const MetaDiff& diff);
    void Platform_OnProductAdded(const ProductInfo& product);
    void Platform_OnProductRemoved(const ProductInfo& product);
    void Fetcher_OnFetchComplete();

    std::optional<IAP::StoreInfo> storeInfo_;
    IAP::StoreInfo defaultStoreInfo_;
    std::unique_ptr<IAPStoreCatalog> catalog_;
    std::unique_ptr<IAPPlatformBase> platform_;
    std::unique_ptr<IAPAdditionalProductFetcher> fetcher_;
    std::unique_ptr<CurrencyConversionHandler> currencyConversionHandler_;
    CrashMonitoring::CrashMonitoringManager* crashMonitoringManager_;
    std::string purchaseScreen_;
    bool isDummy_ = false;
    bool remoteConfigLoaded_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
