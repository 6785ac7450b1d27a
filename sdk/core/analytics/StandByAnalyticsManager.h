#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/analytics/AnalyticPlatform.h"
#include "sdk/core/analytics/AnalyticsParameters.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// Holds the analytics fan-out's place in the manager table until the fan-out is built: it answers as
// the fan-out does with no analytics module installed (every call is only logged at debug level).
// Declares the operations the facade's relays call.
class StandByAnalyticsManager final : public ManagerBase {
public:
    StandByAnalyticsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    Engine::Event<int> OnLevelUpdated;
    Engine::Event<const std::string&, const std::string&> OnABTestDataUpdated;  // test name, variant name

    void UpdateLevel(int level) { OnLevelUpdated.Invoke(level); }
    void UpdateABTestData(const std::string& testName, const std::string& variantName) {
        OnABTestDataUpdated.Invoke(testName, variantName);
    }
    // (platform id name, user id) per platform: the one dummy platform, which has no user id.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const {
        return {{Engine::ToString(AnalyticPlatform::Dummy), ""}};
    }

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& propertyName, const std::string& value);
    void LogGenericEvent(const std::string& key);
    void LogGenericEventWithValue(const std::string& key, float value, const AnalyticsParameters& parameters);
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters);
    void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channelName);
    void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channelName);
    void LogNativeAdReady(const std::string& platformId);
    void LogNativeAdFailed(const std::string& platformId, const std::string& message);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
