#include "sdk/core/analytics/StandByAnalyticsManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

StandByAnalyticsManager::StandByAnalyticsManager(Engine::Component* monoHandler,
                                                 std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
    SDKLog::Info("Forcing AnalyticsManager to use Dummy platform, since there is no platform available.",
                 "AnalyticsManager");
}

void StandByAnalyticsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                         Engine::DateTime) {
    SDKLog::Info("Initializing Analytics Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

void StandByAnalyticsManager::OnDataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void StandByAnalyticsManager::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

void StandByAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    DummyCallLog::Log("SetUserProperty", propertyName, value);
}

void StandByAnalyticsManager::LogGenericEvent(const std::string& key) {
    DummyCallLog::Log("LogGenericEvent", key);
}

void StandByAnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                       const AnalyticsParameters& parameters) {
    DummyCallLog::Log("LogGenericEventWithValue", key, value, ToText(parameters));
}

void StandByAnalyticsManager::LogGenericEventWithParams(const std::string& key,
                                                        const AnalyticsParameters& parameters) {
    DummyCallLog::Log("LogGenericEventWithParams", key, ToText(parameters));
}

void StandByAnalyticsManager::LogNativeAdImpressionEarned(const std::string& platformId,
                                                          const std::string& channelName) {
    DummyCallLog::Log("LogNativeAdImpressionEarned", platformId, channelName);
}

void StandByAnalyticsManager::LogNativeAdPlaybackStarted(const std::string& platformId,
                                                         const std::string& channelName) {
    DummyCallLog::Log("LogNativeAdPlaybackStarted", platformId, channelName);
}

void StandByAnalyticsManager::LogNativeAdReady(const std::string& platformId) {
    DummyCallLog::Log("LogNativeAdReady", platformId);
}

void StandByAnalyticsManager::LogNativeAdFailed(const std::string& platformId, const std::string& message) {
    DummyCallLog::Log("LogNativeAdFailed", platformId, message);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
