#include "sdk/modules/progression/ProgressionAnalyticsPlatform.h"

#include <algorithm>
#include <utility>

#include "engine/objects/Component.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/Utils.h"
#include "sdk/core/utilities/analytics/Utils.h"
#include "sdk/modules/AnalyticsServiceValue.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

namespace {

using Core::SDKLog;
using Core::Analytics::AnalyticsParameters;
using Core::Analytics::LevelStatus;
using Engine::ProgressionAdAction;
using Engine::ProgressionAdError;
using Engine::ProgressionAdType;
using Engine::ProgressionStatus;
using AnalyticsUtils = Core::Utilities::Analytics::Utils;

std::string Key(std::string_view key) {
    return std::string(key);
}

// The placement of an ad event: the ad type's member name.
std::string TypeName(const Core::Ads::AdEvent& e) {
    return std::string(Engine::ToString(e.AdType));
}

// The SDK ad manager's platform id; empty without an ad manager.
std::string AdManagerPlatformId() {
    auto* ads = Core::DaduzidozURE::Ads();
    return ads != nullptr ? ads->Platform().PlatformID() : std::string();
}

// Custom fields in list order: the first value of a name, booleans as 1 or 0.
Engine::ProgressionCustomFields ToCustomFields(const AnalyticsParameters& parameters) {
    Engine::ProgressionCustomFields fields;
    for (const auto& [name, value] : parameters) {
        if (std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; }))
            continue;
        if (const auto* flag = std::get_if<bool>(&value))
            fields.emplace_back(name, int64_t{*flag ? 1 : 0});
        else
            fields.emplace_back(name, ToServiceValue(value));
    }
    return fields;
}

}  // namespace

void ProgressionAnalyticsPlatform::RegisterModule() {
    Core::ModuleRegistry::Register<AnalyticsPlatformBase, ProgressionAnalyticsPlatform, Engine::Component*,
                                   std::shared_ptr<Core::Settings>>(Core::ModuleType::Analytic, PackageBundle,
                                                                    FullTypeName);
}

ProgressionAnalyticsPlatform::ProgressionAnalyticsPlatform(Engine::Component* monoHandler,
                                                           std::shared_ptr<Core::Settings> settings)
    : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

// The routine runs on the SDK's component, which may outlive this platform.
ProgressionAnalyticsPlatform::~ProgressionAnalyticsPlatform() {
    if (auto* mono = MonoHandler.Get()) mono->StopRoutine(finishRoutine_);
}

ProgressionStatus ProgressionAnalyticsPlatform::ToProgressionStatus(LevelStatus status) {
    switch (status) {
        case LevelStatus::Fail:
            return ProgressionStatus::Fail;
        case LevelStatus::Success:
            return ProgressionStatus::Complete;
        case LevelStatus::Start:
            return ProgressionStatus::Start;
        default:
            return ProgressionStatus::Undefined;
    }
}

// ---- initialisation and consent ----

void ProgressionAnalyticsPlatform::Initialize(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    if (!Settings || Settings->SDKConfigs.ProgressionAndroidGameKey.empty() ||
        Settings->SDKConfigs.ProgressionAndroidSecretKey.empty()) {
        SDKLog::Warning(
            "Progression analytics initialization cancelled: the game key or the secret key is empty.",
            "Initialize");
        return;
    }
    SDKLog::Info("Initializing progression analytics.", "Initialize");
    ConsentStatus = consentStatus;
    Service().AddComponent(Settings->ProgressionServiceResource);
    Service().SetEnabledEventSubmission(consentStatus.dataSharable);
    // Without an Android entry in the service's resource the player's build number stays in use.
    Service().SetBuildVersion("Android", BuildVersion());
    Service().Initialize();
    if (auto* mono = MonoHandler.Get())
        finishRoutine_ = mono->StartRoutine(FinishNextFrame());
    else
        FinishInitialization();  // no host to wait on
}

Engine::Routine ProgressionAnalyticsPlatform::FinishNextFrame() {
    co_await Engine::Wait::NextFrame();
    FinishInitialization();
}

void ProgressionAnalyticsPlatform::FinishInitialization() {
    InitializeFinished();
    SDKLog::Info("Progression analytics initialized.", "Initialize");
}

std::string ProgressionAnalyticsPlatform::BuildVersion() const {
    return std::to_string(Settings->AppVersion()) + " " + Settings->SDKConfigs.ABTestCohort;
}

void ProgressionAnalyticsPlatform::DataSharableChanged(
    const Core::DataCollection::UnifiedConsentStatus& consentStatus) {
    ConsentStatus = consentStatus;
    Service().SetEnabledEventSubmission(consentStatus.dataSharable);
}

void ProgressionAnalyticsPlatform::SetUserId(const std::string& userId) {
    Service().SetCustomId(userId);
}

// ---- design and progression events ----

void ProgressionAnalyticsPlatform::LogGenericEvent(const std::string& key) {
    Service().NewDesignEvent(key);
}

void ProgressionAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                            const AnalyticsParameters& parameters) {
    if (parameters.empty())
        Service().NewDesignEvent(key, ToServiceDouble(value));
    else
        Service().NewDesignEvent(key, ToServiceDouble(value), ToCustomFields(parameters));
}

void ProgressionAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                             const AnalyticsParameters& parameters) {
    if (parameters.empty()) {
        SDKLog::Error("Progression design event " + key + " has no parameters: nothing sent.",
                      "LogGenericEventWithParams");
        return;
    }
    if (parameters.size() > kMaxDesignKeyValues)
        SDKLog::Warning("Design events support up to four parameters; the others of " + key + " are ignored.",
                        "LogGenericEventWithParams");
    std::string designKey = key;
    const size_t count = std::min(parameters.size(), kMaxDesignKeyValues);
    for (size_t i = 0; i < count; ++i) designKey += ":" + Core::Analytics::ToText(parameters[i].value);
    Service().NewDesignEvent(designKey);
}

void ProgressionAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                                 const std::string& levelSessionId, LevelStatus status,
                                                 std::optional<float> time,
                                                 const AnalyticsParameters& parameters) {
    const ProgressionStatus progression = ToProgressionStatus(status);
    Service().NewProgressionEvent(progression, std::to_string(levelProgressIndex));
    if (parameters.empty()) return;
    LogGenericEventWithParams(Key(LevelEventKey),
                              AnalyticsUtils::CreateLevelEventTuple(levelProgressIndex, levelId, progression,
                                                                    time, levelSessionId, parameters));
}

// ---- ad events ----

void ProgressionAnalyticsPlatform::LogBannerAdLoadRequestedEvent(const std::string& adPlatformId,
                                                                 const std::string& adUnitId) {
    Service().NewAdEvent(ProgressionAdAction::Request, ProgressionAdType::Banner, adPlatformId, adUnitId);
}
void ProgressionAnalyticsPlatform::LogBannerAdLoadedEvent(const std::string& adPlatformId,
                                                          const std::string& adUnitId) {
    Service().NewAdEvent(ProgressionAdAction::Loaded, ProgressionAdType::Banner, adPlatformId, adUnitId);
}
void ProgressionAnalyticsPlatform::LogBannerAdShownEvent(const std::string& adPlatformId,
                                                         const std::string& adUnitId) {
    Service().NewAdEvent(ProgressionAdAction::Show, ProgressionAdType::Banner, adPlatformId, adUnitId);
}
void ProgressionAnalyticsPlatform::LogBannerAdClickedEvent(const std::string& adPlatformId,
                                                           const std::string& adUnitId) {
    Service().NewAdEvent(ProgressionAdAction::Clicked, ProgressionAdType::Banner, adPlatformId, adUnitId);
}

void ProgressionAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
    Service().NewAdEvent(ProgressionAdAction::Request, ProgressionAdType::Interstitial, AdManagerPlatformId(),
                         "");
}
void ProgressionAnalyticsPlatform::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Show, ProgressionAdType::Interstitial, e.PlatformId,
                         TypeName(e));
}
void ProgressionAnalyticsPlatform::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::FailedShow, ProgressionAdType::Interstitial, e.PlatformId,
                         TypeName(e), ProgressionAdError::Unknown);
}
void ProgressionAnalyticsPlatform::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Clicked, ProgressionAdType::Interstitial, e.PlatformId,
                         TypeName(e));
}
void ProgressionAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Undefined, ProgressionAdType::Interstitial, e.PlatformId,
                         e.PlatformId);
    Service().NewDesignEvent(Key(InterstitialMissedOpportunityKey));
}

void ProgressionAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() {
    Service().NewAdEvent(ProgressionAdAction::Request, ProgressionAdType::RewardedVideo,
                         AdManagerPlatformId(), "");
}
void ProgressionAnalyticsPlatform::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Show, ProgressionAdType::RewardedVideo, e.PlatformId,
                         TypeName(e));
}
void ProgressionAnalyticsPlatform::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::FailedShow, ProgressionAdType::RewardedVideo, e.PlatformId,
                         TypeName(e), ProgressionAdError::Unknown);
}
void ProgressionAnalyticsPlatform::LogRewardedAdClickedEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Clicked, ProgressionAdType::RewardedVideo, e.PlatformId,
                         TypeName(e));
}
void ProgressionAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::RewardReceived, ProgressionAdType::RewardedVideo, e.PlatformId,
                         TypeName(e));
}
void ProgressionAnalyticsPlatform::LogRewardedMissedOpportunityEvent(const std::string&,
                                                                     const std::string& adUnitId,
                                                                     const std::string& origin) {
    Service().NewAdEvent(ProgressionAdAction::Undefined, ProgressionAdType::RewardedVideo, origin, adUnitId);
    Service().NewDesignEvent(Key(RewardedMissedOpportunityKey));
}

void ProgressionAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() {
    Service().NewAdEvent(ProgressionAdAction::Request, ProgressionAdType::AppOpen, AdManagerPlatformId(), "");
}
void ProgressionAnalyticsPlatform::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Show, ProgressionAdType::AppOpen, e.PlatformId, TypeName(e));
}
void ProgressionAnalyticsPlatform::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::FailedShow, ProgressionAdType::AppOpen, e.PlatformId,
                         e.InstanceId, ProgressionAdError::Unknown);
}
void ProgressionAnalyticsPlatform::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    Service().NewAdEvent(ProgressionAdAction::Clicked, ProgressionAdType::AppOpen, e.PlatformId,
                         e.InstanceId);
}
void ProgressionAnalyticsPlatform::LogAppOpenAdMissedOpportunityEvent(const std::string&,
                                                                      const std::string& adUnitId,
                                                                      const std::string& origin) {
    Service().NewAdEvent(ProgressionAdAction::Undefined, ProgressionAdType::AppOpen, origin, adUnitId);
    Service().NewDesignEvent(Key(AppOpenAdMissedOpportunityKey));
}

// ---- audio ads, as parametered design events ----

void ProgressionAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(
    const std::string& origin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string&, const std::string& reason) {
    LogGenericEventWithParams(Key(AudioAdMissedOpportunityKey),
                              {{"adOrigin", origin},
                               {"gameScreen", gameScreen},
                               {"adType", std::string(Engine::ToString(format))},
                               {"network", network},
                               {"reason", Core::Utilities::Utils::ToSnakeCase(reason).value_or("")}});
}
void ProgressionAnalyticsPlatform::LogAudioAdCompletedSuccess(
    const std::string& origin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string& placementId, const AudioAdInfo&) {
    LogGenericEventWithParams(
        Key(AudioAdCompletedSuccessKey),
        AnalyticsUtils::CreateAudioAdCompletedSuccessTuple(origin, gameScreen, format, network, placementId));
}
void ProgressionAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& origin, const std::string&,
                                                           AudioAdFormat format, const std::string& network,
                                                           const std::string& placementId,
                                                           AudioAdPlaybackResult result, const AudioAdInfo&) {
    LogGenericEventWithParams(
        Key(AudioAdCompletedFailKey),
        AnalyticsUtils::CreateAudioAdCompletedFailTuple(origin, format, network, placementId, result));
}
void ProgressionAnalyticsPlatform::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    LogGenericEventWithParams(Key(AudioAdMediationProfitKey),
                              AnalyticsUtils::CreateAudioAdMediationProfitTuple(data));
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
