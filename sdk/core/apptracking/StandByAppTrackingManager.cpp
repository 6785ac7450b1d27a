#include "sdk/core/apptracking/StandByAppTrackingManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

StandByAppTrackingManager::StandByAppTrackingManager(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    DataCollection::DataCollectionManager* /*dataCollectionManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -3.0f;
}

void StandByAppTrackingManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                           Engine::DateTime) {
    SDKLog::Info("Initializing App Tracking Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
    AppTrackingConversionData data;
    data.Name = "dummy";
    data.IsOrganic = true;
    conversionData_ = data;
    OnConversionDataReceived.Invoke(*conversionData_);
}

void StandByAppTrackingManager::SetCustomerUserId(const std::string& userId) {
    DummyCallLog::Log("SetCustomerUserId", userId);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
