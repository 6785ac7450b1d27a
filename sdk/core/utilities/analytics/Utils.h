#pragma once

#include <optional>
#include <string>

#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/analytics/AnalyticsParameters.h"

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
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
