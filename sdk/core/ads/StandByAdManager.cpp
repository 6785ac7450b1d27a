/*
 * Logs the calls made to the ad manager and does no ad work of its own.
 */
#include "sdk/core/ads/StandByAdManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The three manager pointers are neither stored nor dereferenced, so null is acceptable for them
// here.
StandByAdManager::StandByAdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                                   IAP::StandByIAPManager* /*iapManager*/,
                                   CrashMonitoring::StandByCrashMonitoringManager* /*crashMonitoring*/,
                                   OfflineAd::OfflineAdManager* /*offlineAdManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    // These fields are inherited, so they cannot go in the initialiser list and are assigned once
    // the base is built.
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = -1.0f;
}

// Only the consent status reaches the log; the two first-session arguments are ignored.
void StandByAdManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                  Engine::DateTime) {
    SDKLog::Info("Initializing Ad Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

void StandByAdManager::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
