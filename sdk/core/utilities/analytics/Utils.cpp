/*
 * Turns ad error and success events into lists of named analytics parameters, with the ad type
 * written as text. Some fields go out under other names, such as AdName as "AdOrigin" and
 * ScreenName as "Screen".
 */
#include "sdk/core/utilities/analytics/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics {

using Core::Analytics::AnalyticsParameters;

AnalyticsParameters Utils::CreateAdErrorEventTuple(const Ads::AdErrorEvent& event) {
    return {
        {"AdErrorCode", event.AdErrorCode},
        {"Network", event.Network},
        {"AdType", Engine::ToString(event.AdType)},
        {"AdOrigin", event.AdName},
        {"InstanceId", event.InstanceId},
        {"InstanceName", event.InstanceName},
        {"Screen", event.ScreenName},
    };
}

// An event without a Cpm still gets a "Revenue" entry, so 0 can also mean that no value was
// reported.
AnalyticsParameters Utils::CreateAdSuccessEventTuple(const Ads::AdSuccessEvent& event) {
    return {
        {"Network", event.Network},
        {"AdType", Engine::ToString(event.AdType)},
        {"AdOrigin", event.AdName},
        {"InstanceId", event.InstanceId},
        {"InstanceName", event.InstanceName},
        {"Revenue", event.Cpm.value_or(0.0)},
        {"RevenueCurrency", event.CpmCurrency},
        {"Screen", event.ScreenName},
    };
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
