#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/settings/SettingsEnums.h"

namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {
class StandByCrashMonitoringManager;
}

namespace Kelmwick::DaduzidozURE::Core::IAP {

// Holds the purchase manager's place in the manager table until it is built: it answers as the
// manager does with no store module installed (nothing to sell; calls are only logged).
class StandByIAPManager final : public ManagerBase {
public:
    StandByIAPManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                      CrashMonitoring::StandByCrashMonitoringManager* crashMonitoringManager);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    // The store layout from the remote configuration or the maker's backend.
    void UpdateStoreInfo(const Engine::Json& storeInfo, const std::string& updatedKeys,
                         StoreInfoSource source);

    // A completed purchase: product id, a copy of the product, the receipt (JSON text), the screen the
    // purchase was started from, and whether it was restored. Raised on the main thread.
    Engine::Event<const std::string&, const std::shared_ptr<ProductInfo>&, const std::string&, const std::string&,
                  bool>
        OnPurchaseCompleted;

    // Whether the player owns the no-ads pack. Without a store module nothing is owned unless a test
    // or the runner says so.
    bool OwnsNoAds() const { return ownsNoAds_; }
    void SetOwnsNoAds(bool owns) { ownsNoAds_ = owns; }

    // Without a store module nothing is ever bought: tests raise a completion here. Listeners get a
    // copy of `product`.
    void SimulatePurchaseCompleted(const std::string& productId, const ProductInfo& product,
                                   const std::string& receipt, const std::string& purchaseScreen, bool isRestored);

private:
    bool ownsNoAds_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
