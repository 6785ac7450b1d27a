#include "sdk/core/utilities/analytics/Utils.h"

#include <utility>

#include "sdk/core/analytics/AnalyticsPlatformBase.h"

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

AnalyticsParameters Utils::CreateLevelEventTuple(int levelProgressIndex, const std::string& levelId,
                                                 Core::Analytics::AnalyticsEnumValue status,
                                                 std::optional<float> time, const std::string& levelSessionId,
                                                 const AnalyticsParameters& extra) {
    using Base = Core::Analytics::AnalyticsPlatformBase;
    AnalyticsParameters parameters{
        {std::string(Base::LevelProgressIndexKey), levelProgressIndex},
        {std::string(Base::LevelIDKey), levelId},
        {std::string(Base::LevelStatusKey), std::move(status)},
        {std::string(Base::LevelTimeKey), time.value_or(0.0f)},
        {std::string(Base::LevelSessionIDKey), levelSessionId},
    };
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    return parameters;
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
