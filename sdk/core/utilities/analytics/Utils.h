#pragma once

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
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
