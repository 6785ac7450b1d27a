#pragma once

#include <optional>
#include <string>

#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/analytics/AnalyticsParameters.h"
#include "sdk/core/audioad/AudioAdFormat.h"
#include "sdk/core/audioad/AudioAdMediationProfitData.h"
#include "sdk/core/audioad/AudioAdPlaybackResult.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics {

// The parameter lists of ad lifecycle events, as the analytics platforms send them.
class Utils {
public:
    // "AdErrorCode", "Network", "AdType", "AdOrigin", "InstanceId", "InstanceName", "Screen".
    static Core::Analytics::AnalyticsParameters CreateAdErrorEventTuple(const Ads::AdErrorEvent& event);
    // "Network", "AdType", "AdOrigin", "InstanceId", "InstanceName", "Revenue" (0 when absent),
    // "RevenueCurrency", "Screen".
    static Core::Analytics::AnalyticsParameters CreateAdSuccessEventTuple(const Ads::AdSuccessEvent& event);
    // "LevelProgressIndex", "LevelID", "LevelStatus" (the status given, as each service names it),
    // "LevelTime" (0 when absent), "LevelSessionID", then the extra parameters in their order.
    static Core::Analytics::AnalyticsParameters CreateLevelEventTuple(
        int levelProgressIndex, const std::string& levelId, Core::Analytics::AnalyticsEnumValue status,
        std::optional<float> time, const std::string& levelSessionId,
        const Core::Analytics::AnalyticsParameters& extra);
    // "AdOrigin", "GameScreen", "AudioAdFormat" (the format's name), "Network", "placementId".
    static Core::Analytics::AnalyticsParameters CreateAudioAdCompletedSuccessTuple(
        const std::string& origin, const std::string& gameScreen, AudioAd::AudioAdFormat format,
        const std::string& network, const std::string& placementId);
    // "adOrigin", "adType" (the format's name), "network", "placementId", "result" (its name in snake case).
    static Core::Analytics::AnalyticsParameters CreateAudioAdCompletedFailTuple(
        const std::string& origin, AudioAd::AudioAdFormat format, const std::string& network,
        const std::string& placementId, AudioAd::AudioAdPlaybackResult result);
    // "network_winner", "network_secondary" (empty when absent), "ad_type", "audio_ad_type", "profit",
    // "winner", "secondary".
    static Core::Analytics::AnalyticsParameters CreateAudioAdMediationProfitTuple(
        const AudioAd::AudioAdMediationProfitData& data);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
