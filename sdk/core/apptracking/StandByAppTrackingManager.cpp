#include "sdk/core/apptracking/StandByAppTrackingManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// The data collection manager is accepted but not used, and its parameter is left unnamed for that
// reason.
StandByAppTrackingManager::StandByAppTrackingManager(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    DataCollection::DataCollectionManager* /*dataCollectionManager*/)
    : ManagerBase(monoHandler, std::move(settings)) {
    // These two members are inherited, so they are assigned in the body; an initialiser list can
    // only name the class's own members and its bases.
    InitializeTime = ManagerInitializeTime::SDKInitialize;
    InitializeDelay = -3.0f;
}

// The session arguments are ignored, so a first session and a later one produce the same record.
void StandByAppTrackingManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                           Engine::DateTime) {
    SDKLog::Info("Initializing App Tracking Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
    // Only Name and IsOrganic are filled in; the id, campaign and segment texts stay empty.
    AppTrackingConversionData data;
    data.Name = "dummy";
    data.IsOrganic = true;
    // Stored before the event is raised, so a listener that calls ConversionData() already finds
    // the record.
    conversionData_ = data;
    OnConversionDataReceived.Invoke(*conversionData_);
}

void StandByAppTrackingManager::SetCustomerUserId(const std::string& userId) {
    DummyCallLog::Log("SetCustomerUserId", userId);
}

void StandByAppTrackingManager::TrackInterstitialClickEvent() {
    DummyCallLog::Log("TrackInterstitialClickEvent");
}

void StandByAppTrackingManager::TrackInterstitialImpressionEvent() {
    DummyCallLog::Log("TrackInterstitialImpressionEvent");
}

void StandByAppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
    DummyCallLog::Log("TrackInterstitialMissedOpportunityEvent");
}

void StandByAppTrackingManager::TrackRewardedImpressionEvent() {
    DummyCallLog::Log("TrackRewardedImpressionEvent");
}

void StandByAppTrackingManager::TrackRewardedMissedOpportunityEvent() {
    DummyCallLog::Log("TrackRewardedMissedOpportunityEvent");
}

void StandByAppTrackingManager::TrackBannerImpressionEvent() {
    DummyCallLog::Log("TrackBannerImpressionEvent");
}

void StandByAppTrackingManager::TrackAppOpenImpressionEvent() {
    DummyCallLog::Log("TrackAppOpenImpressionEvent");
}

void StandByAppTrackingManager::TrackAppOpenMissedOpportunityEvent() {
    DummyCallLog::Log("TrackAppOpenMissedOpportunityEvent");
}

void StandByAppTrackingManager::TrackAppOpenClickEvent() {
    DummyCallLog::Log("TrackAppOpenClickEvent");
}

// The count is logged as given; no milestone is checked here, so choosing when to call is up to
// the caller.
void StandByAppTrackingManager::TrackInterstitialCountEvent(int count) {
    DummyCallLog::Log("TrackInterstitialCountEvent", count);
}

void StandByAppTrackingManager::TrackRewardedCountEvent(int count) {
    DummyCallLog::Log("TrackRewardedCountEvent", count);
}

void StandByAppTrackingManager::TrackAppOpenCountEvent(int count) {
    DummyCallLog::Log("TrackAppOpenCountEvent", count);
}

void StandByAppTrackingManager::TrackBannerCountEvent(int count) {
    DummyCallLog::Log("TrackBannerCountEvent", count);
}

// Revenue is logged as passed, with no conversion or running total.
void StandByAppTrackingManager::TrackAdRevenueEvent(const std::string& platformId, double revenue,
                                                    const std::string& networkName, const std::string& adUnitId,
                                                    const std::string& placement, const std::string& adType) {
    DummyCallLog::Log("TrackAdRevenueEvent", platformId, revenue, networkName, adUnitId, placement, adType);
}

void StandByAppTrackingManager::TrackPurchaseRevenueEvent(const std::string& productId,
                                                          const std::string& productType, double revenue,
                                                          const std::string& currency,
                                                          const std::string& transactionId) {
    DummyCallLog::Log("TrackPurchaseRevenueEvent", productId, productType, revenue, currency, transactionId);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
