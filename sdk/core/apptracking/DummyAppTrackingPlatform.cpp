#include "sdk/core/apptracking/DummyAppTrackingPlatform.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

namespace {

std::string ParametersText(const TrackParameters& parameters) {
    return Engine::ToJsonText(Engine::Json(parameters));
}

}  // namespace

DummyAppTrackingPlatform::DummyAppTrackingPlatform(
    Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
    DataCollection::DataCollectionManager* dataCollectionManager)
    : AppTrackingPlatformBase(monoHandler, std::move(settings), dataCollectionManager) {}

void DummyAppTrackingPlatform::SetPlatformID(const std::string& platformId) {
    DummyCallLog::Log("SetPlatformID", platformId);
    platformId_ = platformId;
}

void DummyAppTrackingPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    IsInitialized = true;
    AppTrackingConversionData data;
    data.Name = kServiceName;
    data.IsOrganic = true;
    conversionData_ = data;
    ReceiveConversionData(data);
}

void DummyAppTrackingPlatform::RequestConversionData() {
    DummyCallLog::Log("RequestConversionData");
    if (conversionData_) ReceiveConversionData(*conversionData_);
}

void DummyAppTrackingPlatform::DataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void DummyAppTrackingPlatform::SetCustomerUserId(const std::string& userId) {
    DummyCallLog::Log("SetCustomerUserId", userId);
}

std::string DummyAppTrackingPlatform::GenerateInviteLink(const TrackParameters& parameters,
                                                         std::string& referenceToken) {
    DummyCallLog::Log("GenerateInviteLink", ParametersText(parameters));
    referenceToken.clear();
    return {};
}

void DummyAppTrackingPlatform::TrackInterstitialClickEvent() {
    DummyCallLog::Log("TrackInterstitialClickEvent");
}

void DummyAppTrackingPlatform::TrackInterstitialImpressionEvent() {
    DummyCallLog::Log("TrackInterstitialImpressionEvent");
}

void DummyAppTrackingPlatform::TrackInterstitialFifthEvent(int count) {
    DummyCallLog::Log("TrackInterstitialFifthEvent", count);
}

void DummyAppTrackingPlatform::TrackInterstitialMissedOpportunityEvent() {
    DummyCallLog::Log("TrackInterstitialMissedOpportunityEvent");
}

void DummyAppTrackingPlatform::TrackRewardedImpressionEvent() {
    DummyCallLog::Log("TrackRewardedImpressionEvent");
}

void DummyAppTrackingPlatform::TrackRewardedFifthEvent(int count) {
    DummyCallLog::Log("TrackRewardedFifthEvent", count);
}

void DummyAppTrackingPlatform::TrackRewardedMissedOpportunityEvent() {
    DummyCallLog::Log("TrackRewardedMissedOpportunityEvent");
}

void DummyAppTrackingPlatform::TrackBannerImpressionEvent() {
    DummyCallLog::Log("TrackBannerImpressionEvent");
}

void DummyAppTrackingPlatform::TrackBannerFifteenthEvent(int count) {
    DummyCallLog::Log("TrackBannerFifteenthEvent", count);
}

void DummyAppTrackingPlatform::TrackAppOpenImpressionEvent() {
    DummyCallLog::Log("TrackAppOpenImpressionEvent");
}

void DummyAppTrackingPlatform::TrackAppOpenFifthEvent(int count) {
    DummyCallLog::Log("TrackAppOpenFifthEvent", count);
}

void DummyAppTrackingPlatform::TrackAppOpenMissedOpportunityEvent() {
    DummyCallLog::Log("TrackAppOpenMissedOpportunityEvent");
}

void DummyAppTrackingPlatform::TrackAppOpenClickEvent() {
    DummyCallLog::Log("TrackAppOpenClickEvent");
}

void DummyAppTrackingPlatform::TrackEvent(const std::string& eventToken, const TrackParameters* parameters) {
    DummyCallLog::Log("TrackEvent", eventToken, parameters != nullptr ? ParametersText(*parameters) : "null");
}

void DummyAppTrackingPlatform::TrackAdRevenueEvent(const std::string& platformId, double revenue,
                                                   const std::string& networkName,
                                                   const std::string& adUnitId, const std::string& placement,
                                                   const std::string& adType) {
    DummyCallLog::Log("TrackAdRevenueEvent", platformId, revenue, networkName, adUnitId, placement, adType);
}

void DummyAppTrackingPlatform::TrackPurchaseRevenueEvent(const std::string& productId,
                                                         const std::string& productType, double revenue,
                                                         const std::string& currency,
                                                         const std::string& transactionId) {
    DummyCallLog::Log("TrackPurchaseRevenueEvent", productId, productType, revenue, currency, transactionId);
}

void DummyAppTrackingPlatform::UpdateConversionValue(int conversionValue) {
    DummyCallLog::Log("UpdateConversionValue", conversionValue);
}

void DummyAppTrackingPlatform::TrackAudioRewardedImpressionEvent() {
    DummyCallLog::Log("TrackAudioRewardedImpressionEvent");
}

void DummyAppTrackingPlatform::TrackAudioSkippableImpressionEvent() {
    DummyCallLog::Log("TrackAudioSkippableImpressionEvent");
}

void DummyAppTrackingPlatform::TrackAudioAdRevenueEvent(AudioAd::AudioAdPlatform platform, double revenue,
                                                        AudioAd::AudioAdFormat format) {
    DummyCallLog::Log("TrackAudioAdRevenueEvent", platform, revenue, format);
}

void DummyAppTrackingPlatform::TrackAudioAdMissedOpportunityEvent(AudioAd::AudioAdFormat format) {
    DummyCallLog::Log("TrackAudioAdMissedOpportunityEvent", format);
}

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
