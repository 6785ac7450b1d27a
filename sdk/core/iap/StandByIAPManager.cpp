/*
 * Stands in for a purchase manager with no store behind it. Initialize and UpdateStoreInfo leave
 * nothing but log lines, and a completion is raised only through SimulatePurchaseCompleted, which
 * passes its arguments on to the subscribers of OnPurchaseCompleted.
 */
#include "sdk/core/iap/StandByIAPManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

StandByIAPManager::StandByIAPManager(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    CrashMonitoring::StandByCrashMonitoringManager* /*crashMonitoringManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::InternetConnected;
    InitializeDelay = -1.0f;
}

void StandByIAPManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                   Engine::DateTime) {
    SDKLog::Info("Initializing IAP Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

void StandByIAPManager::UpdateStoreInfo(const Engine::Json& storeInfo, const std::string& updatedKeys,
                                        StoreInfoSource source) {
    DummyCallLog::Log("UpdateStoreInfo", storeInfo, updatedKeys, source);
}

void StandByIAPManager::SimulatePurchaseCompleted(const std::string& productId, const ProductInfo& product,
                                                  const std::string& receipt, const std::string& purchaseScreen,
                                                  bool isRestored) {
    // One clone is made per raise and shared by the listeners of that raise, so the caller may
    // change or drop its product afterwards. productId is not compared with product.id; both are
    // passed on as given.
    OnPurchaseCompleted.Invoke(productId, product.Clone(), receipt, purchaseScreen, isRestored);
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
