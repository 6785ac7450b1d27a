/*
 * Passes the SDK's analytics calls on to the cloud analytics service as events and user
 * properties. Initialize asks the shared services controller to start, and its answer arrives in
 * OnCloudServicesInitialized; until that has succeeded, user properties wait in
 * cachedUserProperties_, while events and the user id are handed to the service as they come. The
 * per-ad methods reduce to a few helpers that send either a bare name or a name with converted
 * parameters. LogGenericEventWithParams refuses an empty list, whereas impressions go through Send
 * and are repeated under each name in ImpressionEventNames.
 */
#include "sdk/modules/cloud/CloudAnalyticsPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "engine/numbers/NumberFormat.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/Utils.h"
#include "sdk/core/utilities/analytics/Utils.h"
#include "sdk/modules/AnalyticsServiceValue.h"
#include "sdk/modules/cloud/CloudServicesController.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using Core::SDKLog;
using Core::Utilities::Analytics::Utils;
using Engine::CloudAnalyticsParameter;

// Appears in log lines only; it is not part of an event sent to the service.
constexpr std::string_view kServiceName = "CloudAnalytics";

Engine::CloudAnalyticsService& Service() {
    return Engine::CloudAnalyticsService::Instance();
}

// Maps the SDK's variant value to one of the service's three kinds: text, integer or double. A
// variant holds exactly one alternative, so the order of the tests does not matter, but a type
// without its own test ends up as text. The purchase quantity int32_t{1}, for example, leaves here
// as an Integer parameter of 1.
CloudAnalyticsParameter ToServiceParameter(const Core::Analytics::AnalyticsParameter& parameter) {
    const auto& value = parameter.value;
    // A parameter without a value keeps its name and is handed over as text with no content, so
    // the converted list stays as long as the one given.
    if (std::holds_alternative<std::monostate>(value))
        return CloudAnalyticsParameter::Text(parameter.name, std::nullopt);
    // get_if matches the exact alternative and does not widen, so an int32_t value would slip past
    // the int64_t test below and become text; both tests are needed.
    if (const auto* number = std::get_if<int32_t>(&value))
        return CloudAnalyticsParameter::Integer(parameter.name, *number);
    if (const auto* number = std::get_if<int64_t>(&value))
        return CloudAnalyticsParameter::Integer(parameter.name, *number);
    // A plain widening would turn 0.1f into about 0.10000000149, so floats go through
    // ToServiceDouble, as the value in LogGenericEventWithValue does. Doubles need no such step.
    if (const auto* number = std::get_if<float>(&value))
        return CloudAnalyticsParameter::Double(parameter.name, ToServiceDouble(*number));
    if (const auto* number = std::get_if<double>(&value))
        return CloudAnalyticsParameter::Double(parameter.name, *number);
    // Whatever is left, strings included, is sent as text.
    return CloudAnalyticsParameter::Text(parameter.name, Core::Analytics::ToText(value));
}

// The seven parameters of an impression.
Core::Analytics::AnalyticsParameters ImpressionParameters(const Core::Ads::AdInfo& info) {
    // Revenue is passed on as it stands and labelled USD; nothing is converted here, so the caller
    // must supply it in that currency. The explicit std::string makes the literal a string before
    // it reaches the variant.
    return {{"ad_platform", Core::Analytics::AnalyticsEnumValue(info.AdPlatform)},
            {"ad_source", info.NetworkName},
            {"ad_unit_name", info.AdUnitID},
            {"ad_format", info.AdFormat},
            {"value", info.Revenue},
            {"currency", std::string("USD")},
            {"precision", info.RevenuePrecision}};
}

}  // namespace

// Registers the class under its analytics base type. The last two template arguments repeat the
// constructor's parameter types, so the two have to be changed together.
void CloudAnalyticsPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<Core::Analytics::AnalyticsPlatformBase, CloudAnalyticsPlatform,
                                   Engine::Component*, std::shared_ptr<Core::Settings>>(
        Core::ModuleType::Analytic, PackageBundle, FullTypeName);
}

// Gives one service parameter for each SDK parameter, in the same order. Repeated names are not
// merged, and an empty list gives an empty list.
std::vector<CloudAnalyticsParameter> CloudAnalyticsPlatform::ToServiceParameters(
    const AnalyticsParameters& parameters) {
    std::vector<CloudAnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& parameter : parameters) converted.push_back(ToServiceParameter(parameter));
    return converted;
}

// Only stores its arguments in the base class; the service is not contacted until Initialize. The
// settings pointer may be null, which OnCloudServicesInitialized allows for.
CloudAnalyticsPlatform::CloudAnalyticsPlatform(Engine::Component* monoHandler,
                                               std::shared_ptr<Core::Settings> settings)
    : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

CloudAnalyticsPlatform::~CloudAnalyticsPlatform() = default;

// Returns the installation's id from the services controller, not the id given to SetUserId. The
// result is an empty string while the controller has none.
std::string CloudAnalyticsPlatform::UserId() const {
    return CloudServicesController::InstallationsId().value_or(std::string());
}

// ---- lifecycle ----

void CloudAnalyticsPlatform::Initialize(const UnifiedConsentStatus& consentStatus) {
    SDKLog::Info("Initializing cloud analytics.", "Initialize");
    // Stored before the controller is called, so the status is in place whenever the callback
    // runs.
    ConsentStatus = consentStatus;
    // The lambda captures a bare this, which is valid only while the platform lives, so it must
    // stay wrapped by guard_. Of the consent status, the controller receives only the dataSharable
    // flag.
    CloudServicesController::Initialize(
        consentStatus.dataSharable, Settings,
        guard_.Wrap([this](bool success) { OnCloudServicesInitialized(success); }));
}

// On failure it returns before InitializeFinished, so the cached properties stay where they are
// and later ones keep joining them. On success the order is fixed: cache the cohort, finish
// initialization, then send the cache. A cohort value cached earlier under the same key is
// overwritten; without settings the cohort is an empty string.
void CloudAnalyticsPlatform::OnCloudServicesInitialized(bool success) {
    if (!success) {
        SDKLog::Warning("Cloud services are unavailable; cloud analytics is not initialized.", "Initialize");
        return;
    }
    // Not yet initialised: the cohort waits in the map, behind the manager's replay.
    SetUserProperty(std::string(ABTestCohortPropertyKey),
                    Settings ? Settings->SDKConfigs.ABTestCohort : std::string());
    // Has to come before the loop below: while IsInitialized is false, SetUserProperty would put
    // each property back into the cache instead of sending it.
    InitializeFinished();
    SDKLog::Info("Cloud analytics initialized.", "Initialize");
    // The exchange empties the member first and leaves the loop walking a separate container, so a
    // SetUserProperty call that touches the cache cannot disturb the iteration. Properties go out
    // in the order in which their names were first cached.
    for (const auto& [name, value] : std::exchange(cachedUserProperties_, {})) SetUserProperty(name, value);
}

// The new status is kept in every case, but the service's collection switch is touched only once
// the controller is initialized. The test asks the controller, not this platform's own
// IsInitialized.
void CloudAnalyticsPlatform::DataSharableChanged(const UnifiedConsentStatus& consentStatus) {
    ConsentStatus = consentStatus;
    if (CloudServicesController::IsInitialized())
        Service().SetAnalyticsCollectionEnabled(consentStatus.dataSharable);
}

// ---- user ----

void CloudAnalyticsPlatform::SetUserId(const std::string& userId) {
    // Goes straight to the service; the cache used by SetUserProperty holds properties only.
    Service().SetUserId(userId);
}

// Before initialization it keeps one entry per name, holding the latest value; afterwards it sends
// directly. Setting "tier" to "1" and then to "2" too early leaves a single entry with "2", still
// in its first position, so the service later receives only "2".
void CloudAnalyticsPlatform::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (!IsInitialized) {
        auto cached = std::find_if(cachedUserProperties_.begin(), cachedUserProperties_.end(),
                                   [&](const auto& entry) { return entry.first == propertyName; });
        if (cached != cachedUserProperties_.end())
            cached->second = value;
        else
            cachedUserProperties_.emplace_back(propertyName, value);
        SDKLog::Info(fmt::format("{} cached user property with property name: {}, value: {}", kServiceName,
                                 propertyName, value),
                     "SetUserProperty");
        // Leaves before the service call; the property is sent by the loop in
        // OnCloudServicesInitialized.
        return;
    }
    Service().SetUserProperty(propertyName, value);
    SDKLog::Info(fmt::format("{} set user property with property name: {}, value: {}", kServiceName,
                             propertyName, value),
                 "SetUserProperty");
}

// ---- generic and level events ----

void CloudAnalyticsPlatform::LogGenericEvent(const std::string& key) {
    Service().LogEvent(key);
    SDKLog::Info(fmt::format("{} log event with key '{}' sent.", kServiceName, key), "LogGenericEvent");
}

void CloudAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                      const AnalyticsParameters& parameters) {
    // The list may be empty here, since the value appended next guarantees at least one parameter.
    // That is why this method calls the service itself and has no check for an empty list.
    auto converted = ToServiceParameters(parameters);
    // Appended last, after the caller's parameters; a parameter the caller already named "value"
    // is neither replaced nor merged.
    converted.push_back(CloudAnalyticsParameter::Double("value", ToServiceDouble(value)));
    Service().LogEvent(key, converted);
    // The log shows the float as it was given, not the double made for the service.
    SDKLog::Info(fmt::format("{} valued log event with key '{}' : value '{}' sent.", kServiceName, key,
                             Engine::Numbers::RoundTrip(value)),
                 "LogGenericEventWithValue");
}

void CloudAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                       const AnalyticsParameters& parameters) {
    // An empty list is logged as an error and nothing is sent, not even the bare name; events
    // without parameters belong to LogGenericEvent.
    if (parameters.empty()) {
        SDKLog::Error(fmt::format("{} event '{}' was given no parameters; use the plain event instead.",
                                  kServiceName, key),
                      "LogGenericEventWithParams");
        return;
    }
    Send(key, parameters);
}

// Converts and sends without testing for an empty list. LogGenericEventWithParams has tested it
// already, and the impression lists are built with fixed entries. The log tag therefore reads
// LogGenericEventWithParams for impressions too.
void CloudAnalyticsPlatform::Send(const std::string& key, const AnalyticsParameters& parameters) {
    Service().LogEvent(key, ToServiceParameters(parameters));
    SDKLog::Info(fmt::format("{} parametered log event with key '{}' sent.", kServiceName, key),
                 "LogGenericEventWithParams");
}

void CloudAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                           const std::string& levelSessionId, LevelStatus status,
                                           std::optional<float> time, const AnalyticsParameters& parameters) {
    // Every level status shares one event name, so the status travels as a parameter. Mind the
    // argument order: levelSessionId comes third in this method but fifth in the builder, and
    // since it is a string like levelId, swapping the two would still compile.
    LogGenericEventWithParams(
        std::string(LevelEventKey),
        Utils::CreateLevelEventTuple(levelProgressIndex, levelId, status, time, levelSessionId, parameters));
}

// ---- ads ----

void CloudAnalyticsPlatform::SendSuccessEvent(const AdSuccessEvent& e) {
    // The event's name comes from e.AdEventName, not from the Log method that was called. Shown,
    // opened and closed events all pass through here alike, so the caller must have filled in the
    // right name.
    LogGenericEventWithParams(e.AdEventName, Utils::CreateAdSuccessEventTuple(e));
}

// As with success events, the name is taken from the event itself; only the parameter builder
// differs.
void CloudAnalyticsPlatform::SendErrorEvent(const AdErrorEvent& e) {
    LogGenericEventWithParams(e.AdEventName, Utils::CreateAdErrorEventTuple(e));
}

void CloudAnalyticsPlatform::SendImpression(const AdInfo& info) {
    SendImpressionEvents(ImpressionParameters(info));
}

// Sends the same parameters once under each name in ImpressionEventNames. Ad and audio impressions
// both come through here, so a name added to that array adds an event to both.
void CloudAnalyticsPlatform::SendImpressionEvents(const AnalyticsParameters& parameters) {
    for (const auto name : ImpressionEventNames) Send(std::string(name), parameters);
}

// Has the same parameters as an impression but a single fixed name outside ImpressionEventNames,
// so SendImpression does not trigger it.
void CloudAnalyticsPlatform::SendImpressionSuccess(const AdInfo& info) {
    Send("ad_impression_success", ImpressionParameters(info));
}

// Banner events other than the impression use fixed names and drop the strings they are given, so
// they cannot be told apart by those strings in the service.
void CloudAnalyticsPlatform::LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) {
    LogGenericEvent(std::string(BannerAdLoadRequestedKey));
}
void CloudAnalyticsPlatform::LogBannerAdLoadedEvent(const std::string&, const std::string&) {
    LogGenericEvent(std::string(BannerAdLoadedKey));
}
void CloudAnalyticsPlatform::LogBannerAdShownEvent(const std::string&, const std::string&) {
    LogGenericEvent(std::string(BannerAdShownKey));
}
void CloudAnalyticsPlatform::LogBannerAdClickedEvent(const std::string&, const std::string&) {
    LogGenericEvent(std::string(BannerAdClickedKey));
}
// Only the AdInfo is reported; the three strings are dropped.
void CloudAnalyticsPlatform::LogBannerAdImpressionEvent(const std::string&, const std::string&,
                                                        const std::string&, const AdInfo& info) {
    SendImpression(info);
}

void CloudAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
    LogGenericEvent(std::string(InterstitialAdLoadRequestedKey));
}
void CloudAnalyticsPlatform::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
// The one ad event sent without its parameters.
void CloudAnalyticsPlatform::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    LogGenericEvent(e.AdEventName);
}
void CloudAnalyticsPlatform::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogInterstitialClosedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
// The missed opportunity arrives as an error event here, so its name and parameters come from that
// event. The rewarded and app-open versions use a fixed name and send only the origin.
void CloudAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
// The success event is ignored, AdEventName included, because impression names come from
// ImpressionEventNames.
void CloudAnalyticsPlatform::LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) {
    SendImpression(info);
}
void CloudAnalyticsPlatform::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&,
                                                                     const AdInfo& info) {
    SendImpressionSuccess(info);
}

void CloudAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() {
    LogGenericEvent(std::string(RewardedAdLoadRequestedKey));
}
void CloudAnalyticsPlatform::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdClickedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdClosedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                                               const std::string& origin) {
    // Only the origin is kept of the three strings. That one entry is enough to pass the
    // empty-list check.
    LogGenericEventWithParams(std::string(RewardedMissedOpportunityKey), {{"AdOrigin", origin}});
}
void CloudAnalyticsPlatform::LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) {
    SendImpression(info);
}
void CloudAnalyticsPlatform::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo& info) {
    SendImpressionSuccess(info);
}

void CloudAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() {
    LogGenericEvent(std::string(AppOpenAdLoadRequestedKey));
}
void CloudAnalyticsPlatform::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccessEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) {
    SendErrorEvent(e);
}
void CloudAnalyticsPlatform::LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                                                const std::string& origin) {
    // Same shape as the rewarded version, under the app-open name.
    LogGenericEventWithParams(std::string(AppOpenAdMissedOpportunityKey), {{"AdOrigin", origin}});
}
void CloudAnalyticsPlatform::LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) {
    SendImpression(info);
}
void CloudAnalyticsPlatform::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo& info) {
    SendImpressionSuccess(info);
}

// ---- purchases ----

void CloudAnalyticsPlatform::LogPurchaseEvent(const std::string&, const std::string& productId,
                                              const std::string&, const std::string& localCurrency,
                                              const std::string&, double, double localPrice) {
    // The price and currency sent are the local pair, so they must be kept together: a purchase at
    // 4.99 in EUR is sent as value 4.99 with currency EUR. The unnamed double before localPrice is
    // not reported. The quantity is fixed at one, typed int32_t so that it is sent as an integer.
    LogGenericEventWithParams("in_app_purchase_custom", {{"product_id", productId},
                                                         {"value", localPrice},
                                                         {"currency", localCurrency},
                                                         {"quantity", int32_t{1}}});
}

// ---- audio ads ----

void CloudAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(const std::string& origin,
                                                              const std::string& gameScreen,
                                                              AudioAdFormat format,
                                                              const std::string& network, const std::string&,
                                                              const std::string& reason) {
    // The unnamed string between network and reason is not sent.
    LogGenericEventWithParams(std::string(AudioAdMissedOpportunityKey),
                              {{"AdOrigin", origin},
                               {"GameScreen", gameScreen},
                               {"AudioAdFormat", Core::Analytics::AnalyticsEnumValue(format)},
                               {"Network", network},
                               {"Reason", reason}});
}

// Builds its own list because the data comes from two places: platform and network from the event,
// revenue from the audio info. It has no precision entry, and the unit name is present but empty.
// The names used are those of the other ad impressions, so "audio" in ad_format is what sets these
// events apart.
void CloudAnalyticsPlatform::LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) {
    const AnalyticsParameters parameters{
        {"ad_platform", e.PlatformId},    {"ad_source", e.Network},
        {"ad_unit_name", std::string()},  {"ad_format", std::string("audio")},
        {"value", info.EstimatedRevenue}, {"currency", std::string("USD")}};
    SendImpressionEvents(parameters);
}

void CloudAnalyticsPlatform::LogAudioAdCompletedSuccess(const std::string& origin,
                                                        const std::string& gameScreen, AudioAdFormat format,
                                                        const std::string& network,
                                                        const std::string& placementId, const AudioAdInfo&) {
    // The audio info is ignored, so no revenue is reported with a completion.
    LogGenericEventWithParams(std::string(AudioAdCompletedSuccessKey),
                              {{"AdOrigin", origin},
                               {"GameScreen", gameScreen},
                               {"AudioAdFormat", Core::Analytics::AnalyticsEnumValue(format)},
                               {"Network", network},
                               {"placementId", placementId}});
}

void CloudAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& origin, const std::string&,
                                                     AudioAdFormat format, const std::string& network,
                                                     const std::string& placementId,
                                                     AudioAdPlaybackResult result, const AudioAdInfo&) {
    // Parameter names go out exactly as written, and their case differs between the audio events:
    // adOrigin and network here, AdOrigin and Network on success. Sharing one set of names would
    // change what the service receives. If the snake-case conversion gives nothing, result is
    // still sent, as an empty string.
    LogGenericEventWithParams(
        std::string(AudioAdCompletedFailKey),
        {{"adOrigin", origin},
         {"adType", Core::Analytics::AnalyticsEnumValue(format)},
         {"network", network},
         {"placementId", placementId},
         {"result", Core::Utilities::Utils::ToSnakeCase(Engine::ToString(result)).value_or(std::string())}});
}

// The two network names are optional; a missing one becomes an empty string, which is sent as text
// rather than as a parameter without a value. Both keys are therefore present in each event.
void CloudAnalyticsPlatform::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    LogGenericEventWithParams(std::string(AudioAdMediationProfitKey),
                              {{"network_winner", data.networkWinner.value_or(std::string())},
                               {"network_secondary", data.networkSecondary.value_or(std::string())},
                               {"ad_type", Core::Analytics::AnalyticsEnumValue(data.adType)},
                               {"audio_ad_type", data.audioAdType},
                               {"profit", data.profit},
                               {"winner", data.winner},
                               {"secondary", data.secondary}});
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
