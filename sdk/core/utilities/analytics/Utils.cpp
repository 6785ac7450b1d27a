/*
 * Builds the ordered key and value lists that ad, level and audio ad events carry into analytics.
 * Each function is stateless: it copies the fields of its event or arguments into a new list and
 * returns it, so calls need no order. Enum values mostly go in as the text from Engine::ToString,
 * and missing optionals become zero or empty text, so each key is present in each list. The
 * spelling of keys differs between functions, and a consumer has to match the one used by the
 * function it reads.
 */
#include "sdk/core/utilities/analytics/Utils.h"

#include <utility>

#include "sdk/core/analytics/AnalyticsPlatformBase.h"
#include "sdk/core/utilities/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics {

using Core::Analytics::AnalyticsParameters;

// The ad's AdName travels under the key "AdOrigin", here and in the success list, so a search for
// the field name will not find the key.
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
    // Revenue is the event's Cpm value passed on unscaled. A missing Cpm is sent as 0.0, so the
    // receiver cannot tell it from a reported price of zero.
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
    // The level keys come from constants of AnalyticsPlatformBase, unlike the literal keys
    // elsewhere in this file. The status stays an enum value rather than text, which leaves its
    // naming to each receiving service.
    AnalyticsParameters parameters{
        {std::string(Base::LevelProgressIndexKey), levelProgressIndex},
        {std::string(Base::LevelIDKey), levelId},
        {std::string(Base::LevelStatusKey), std::move(status)},
        {std::string(Base::LevelTimeKey), time.value_or(0.0f)},
        {std::string(Base::LevelSessionIDKey), levelSessionId},
    };
    // The extras are appended, not merged: an extra that reuses a fixed key such as the level id
    // leaves two entries with that key, the fixed one first.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    return parameters;
}

AnalyticsParameters Utils::CreateAudioAdCompletedSuccessTuple(const std::string& origin,
                                                              const std::string& gameScreen,
                                                              AudioAd::AudioAdFormat format,
                                                              const std::string& network,
                                                              const std::string& placementId) {
    // "placementId" starts in lower case while the other four keys start in upper case.
    return {
        {"AdOrigin", origin}, {"GameScreen", gameScreen},   {"AudioAdFormat", Engine::ToString(format)},
        {"Network", network}, {"placementId", placementId},
    };
}

AnalyticsParameters Utils::CreateAudioAdCompletedFailTuple(const std::string& origin,
                                                           AudioAd::AudioAdFormat format,
                                                           const std::string& network,
                                                           const std::string& placementId,
                                                           AudioAd::AudioAdPlaybackResult result) {
    // These keys start in lower case, so origin is "adOrigin" here but "AdOrigin" on success, and
    // the format is "adType" here but "AudioAdFormat" there. The result alone goes through
    // ToSnakeCase, which gives no value for an empty text; value_or then sends an empty string.
    return {
        {"adOrigin", origin},
        {"adType", Engine::ToString(format)},
        {"network", network},
        {"placementId", placementId},
        {"result", Utilities::Utils::ToSnakeCase(Engine::ToString(result)).value_or("")},
    };
}

AnalyticsParameters Utils::CreateAudioAdMediationProfitTuple(
    const AudioAd::AudioAdMediationProfitData& data) {
    return {
        {"network_winner", data.networkWinner.value_or("")},
        {"network_secondary", data.networkSecondary.value_or("")},
        {"ad_type", Engine::ToString(data.adType)},
        {"audio_ad_type", data.audioAdType},
        {"profit", data.profit},
        {"winner", data.winner},
        {"secondary", data.secondary},
    };
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities::Analytics
