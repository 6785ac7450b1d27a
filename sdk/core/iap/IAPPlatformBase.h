#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/iap/AdditionalProductsFetchingFailureReason.h"
#include "sdk/core/iap/IAPProductDefinition.h"
#include "sdk/core/iap/MetaDiff.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/PurchaseDiff.h"
#include "sdk/core/iap/PurchaseFailureReason.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

class IAPStoreCatalog;

// The contract of a store's in-app purchase service. The purchase manager owns one platform and
// subscribes to every event below; a platform raises them only through the Send methods, on the main
// thread. A store module registers its class with the constructor arguments of this base:
//
//   ModuleRegistry::Register<IAPPlatformBase, StoreIAPPlatform, Engine::Component*,
//                            std::shared_ptr<Settings>, IAPStoreCatalog*>(ModuleType::IAP, bundle, name);
class IAPPlatformBase {
public:
    virtual ~IAPPlatformBase() = default;
    IAPPlatformBase(const IAPPlatformBase&) = delete;
    IAPPlatformBase& operator=(const IAPPlatformBase&) = delete;

    // The facade component, for timed routines.
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;
    // The catalogue the manager keeps; the platform reads and lists products through it.
    IAPStoreCatalog& StoreCatalog() const { return *catalog_; }

    // ---- operations, in the contract's order ----
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // Starts a purchase (OnPurchaseStarted) or fails at once (OnProductPurchaseFailed).
    virtual void PurchaseProduct(const std::string& productId) = 0;
    virtual void PurchaseProductWithStoreId(const std::string& storeId) = 0;
    virtual bool IsPurchasableProduct(const std::string& productId) const = 0;
    virtual void FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) = 0;
    virtual bool IsFetchedProduct(const std::string& productId) const = 0;
    virtual void RefreshProductsFromStore() = 0;
    virtual void ClearAllTransactions() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // ---- events ----
    Engine::Event<> OnInitializing;
    Engine::Event<bool> OnInitializeResult;
    Engine::Event<const std::string&> OnPurchaseStarted;
    Engine::Event<const PurchaseDiff&, bool> OnProductPurchaseCompleted;  // isRestored
    Engine::Event<const std::string&, PurchaseFailureReason, const std::string&> OnProductPurchaseFailed;
    Engine::Event<const std::string&> OnPurchaseCancelled;
    Engine::Event<bool, const MetaDiff&> OnProductDataUpdated;  // availableToPurchase
    Engine::Event<const ProductInfo&> OnProductAdded;
    Engine::Event<const ProductInfo&> OnProductRemoved;
    Engine::Event<> OnAdditionalProductsFetched;
    Engine::Event<AdditionalProductsFetchingFailureReason> OnAdditionalProductsFetchingFailed;
    Engine::Event<const PurchaseDiff&> OnDuplicatedPurchase;

    // Raise the events (nothing happens without listeners). Public so that a test can steer the
    // platform a manager runs on.
    void SendInitializing() { OnInitializing.Invoke(); }
    void SendInitializeResult(bool success) { OnInitializeResult.Invoke(success); }
    void SendPurchaseStarted(const std::string& productId) { OnPurchaseStarted.Invoke(productId); }
    void SendProductPurchaseCompleted(const PurchaseDiff& diff, bool isRestored) {
        OnProductPurchaseCompleted.Invoke(diff, isRestored);
    }
    void SendProductPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                   const std::string& message) {
        OnProductPurchaseFailed.Invoke(productId, reason, message);
    }
    void SendPurchaseCancelled(const std::string& productId) { OnPurchaseCancelled.Invoke(productId); }
    void SendProductDataUpdated(bool availableToPurchase, const MetaDiff& diff) {
        OnProductDataUpdated.Invoke(availableToPurchase, diff);
    }
    void SendProductAdded(const ProductInfo& product) { OnProductAdded.Invoke(product); }
    void SendProductRemoved(const ProductInfo& product) { OnProductRemoved.Invoke(product); }
    void SendAdditionalProductsFetched() { OnAdditionalProductsFetched.Invoke(); }
    void SendAdditionalProductsFetchingFailed(AdditionalProductsFetchingFailureReason reason) {
        OnAdditionalProductsFetchingFailed.Invoke(reason);
    }
    void SendDuplicatedPurchase(const PurchaseDiff& diff) { OnDuplicatedPurchase.Invoke(diff); }

protected:
    IAPPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                    IAPStoreCatalog* catalog)
        : MonoHandler(monoHandler), Settings(std::move(settings)), catalog_(catalog) {}

private:
    IAPStoreCatalog* catalog_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
