/*
 * Turns the SDK's analytics callbacks into events for the analytics client. Ad callbacks run
 * through file-local helpers: two build message records from the SDK's events, and the others look
 * up the client's manager and hand it a record or the impression values. Loads, shows, clicks,
 * closes and rewards end as log events, while revenue impressions and purchases have event kinds
 * of their own. Level events skip the manager and go to the adapter. The manager is looked up
 * again for each event and may be null; the event is then dropped, and nothing is queued here for
 * later.
 */
#include "analytics/manager/PondmetricsAnalyticsPlatform.h"

#include <algorithm>
#include <utility>

#include "analytics/adapter/PondmetricsAdapter.h"
#include "analytics/events/data/LogRecords.h"
#include "analytics/manager/PondmetricsManager.h"
#include "analytics/manager/PondmetricsPlatform.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/utilities/UserUtils.h"
#include "sdk/core/utilities/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

namespace {

using Ads::AdType;
using Analytics::AnalyticsPlatformBase;

// Goes with the revenue of impression events only. Records built from a success event keep the
// currency that event carries, and completed audio ads write their own.
constexpr const char* kCurrency = "usd";
// Ad name for a banner whose screen name converts to nothing, and for audio impressions and
// completions, which use it whatever the event or origin says.
constexpr const char* kDefaultAdName = "default";
// These two are log types, not ad event names. The event's own name travels inside the record, so
// a loaded and a clicked interstitial both go out as "ad_success" and are told apart by
// adSuccessName.
constexpr const char* kAdSuccess = "ad_success";
constexpr const char* kAdError = "ad_error";

// The event's texts are empty unless set; the client's records leave unset ones out.
std::optional<std::string> Set(const std::string& text) {
    // Empty text becomes nullopt, so the field counts as unset. A field assigned without this
    // helper, such as adName in SuccessMessage, keeps its empty text.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Lower bound for impression revenue: -1.0 becomes 0.0, and 0.25 stays 0.25. The cpm in success
// records does not pass through here.
double Revenue(double revenue) {
    return std::max(revenue, 0.0);
}

// A missing cpm is recorded as 0.0, so the record does not distinguish it from a cpm that really
// is zero. The ad type comes from the event, not from the callback that received it.
std::shared_ptr<const Data::AdSuccessMessageData> SuccessMessage(const Ads::AdSuccessEvent& e) {
    auto message = std::make_shared<Data::AdSuccessMessageData>();
    message->adSuccessName = e.AdEventName;
    message->adType = e.AdType;
    message->adName = e.AdName;
    message->screenName = Set(e.ScreenName);
    message->cpm = e.Cpm.value_or(0.0);
    message->cpmCurrency = e.CpmCurrency;
    message->network = Set(e.Network);
    message->instanceId = Set(e.InstanceId);
    message->instanceName = Set(e.InstanceName);
    return message;
}

// The error code is copied unchanged, negative values included: -3 in the event is -3 in the
// record. Unlike the success record, this one gets neither a screen name nor a cpm.
std::shared_ptr<const Data::AdErrorMessageData> ErrorMessage(const Ads::AdErrorEvent& e) {
    auto message = std::make_shared<Data::AdErrorMessageData>();
    message->adErrorName = e.AdEventName;
    message->adErrorCode = e.AdErrorCode;
    message->adType = e.AdType;
    message->adName = e.AdName;
    message->network = Set(e.Network);
    message->instanceId = Set(e.InstanceId);
    message->instanceName = Set(e.InstanceName);
    return message;
}

// Inside this namespace the name DaduzidozURE finds the SDK class in Core, which hides the outer
// namespace of the same name. Callers must test the result for null before using it.
PondmetricsManager* Manager() {
    return DaduzidozURE::Pondmetrics();
}

// The message may be left out, because a load request has only its log type to report. It is taken
// by value so that the caller's pointer can be moved on to the manager; without a manager the
// finished record is released here.
void SendLog(const std::string& logType, std::shared_ptr<const Data::MessageData> message = nullptr) {
    if (auto* manager = Manager()) manager->SendLogEvent(logType, std::move(message));
}

void SendSuccess(const Ads::AdSuccessEvent& e) {
    SendLog(kAdSuccess, SuccessMessage(e));
}
void SendError(const Ads::AdErrorEvent& e) {
    SendLog(kAdError, ErrorMessage(e));
}
// Goes through the manager's own entry point for ad errors instead of SendLogEvent. The type is a
// parameter because failed audio playback uses a different one from failed shows.
void SendAdError(const std::string& type, std::shared_ptr<const Data::AdErrorMessageData> message) {
    if (auto* manager = Manager()) manager->SendAdErrorEvent(type, std::move(message));
}
// Same record and same "ad_error" type as SendError, but by way of SendAdError. Load and close
// failures use SendError; show failures use this.
void SendShowFailed(const Ads::AdErrorEvent& e) {
    SendAdError(kAdError, ErrorMessage(e));
}

// The network and placement come from the ad info, not from the event: with "net-b" in the event
// and "net-a" in the info, "net-a" is sent. The ad type is the caller's argument, so neither the
// event's nor the info's type matters here. Ad name and screen name are the event's.
void SendImpression(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info, AdType adType) {
    if (auto* manager = Manager())
        manager->SendAdImpressionEvent(e.AdName, adType, Revenue(info.Revenue), kCurrency, info.NetworkName,
                                       info.Placement, e.ScreenName);
}

}  // namespace

// Registers the class under its base type, so the fan-out can create it without knowing it. The
// template arguments after the two class types repeat the constructor's parameter types and have
// to change together with them.
void PondmetricsAnalyticsPlatform::RegisterModule() {
    ModuleRegistry::Register<AnalyticsPlatformBase, PondmetricsAnalyticsPlatform, Engine::Component*,
                             std::shared_ptr<Core::Settings>>(
        ModuleType::Analytic, PondmetricsPlatform::PackageBundle, FullTypeName);
}

PondmetricsAnalyticsPlatform::PondmetricsAnalyticsPlatform(Engine::Component* monoHandler,
                                                           std::shared_ptr<Core::Settings> settings)
    : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

std::string PondmetricsAnalyticsPlatform::UserId() const {
    return Utilities::UserUtils::UserId();
}

// Finishes within the call, whatever the consent status, because this class has nothing of its own
// to wait for.
void PondmetricsAnalyticsPlatform::Initialize(const DataCollection::UnifiedConsentStatus&) {
    InitializeFinished();
}

// The adapter takes the status second, ahead of the ids, so the order differs from this signature.
// The extra parameters are not forwarded. The call names the namespace from the global scope
// because a bare Pondmetrics would find the one this file is in.
void PondmetricsAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                                 const std::string& levelSessionId,
                                                 Analytics::LevelStatus status, std::optional<float> time,
                                                 const Analytics::AnalyticsParameters&) {
    ::Kelmwick::Pondmetrics::Core::PondmetricsAdapter::SendLevelEvent(levelProgressIndex, status, levelId,
                                                                      levelSessionId, time);
}

// ---- banner ----

void PondmetricsAnalyticsPlatform::LogBannerAdImpressionEvent(const std::string&, const std::string&,
                                                              const std::string& gameScreen,
                                                              const AdInfo& info) {
    // One conversion serves both the ad name and the screen name: "MainMenu" gives "main_menu" for
    // each. When it yields nothing, as for an empty screen, the ad name becomes "default" but the
    // screen name is sent empty.
    const auto screen = Utilities::Utils::ToSnakeCase(gameScreen);
    if (auto* manager = Manager())
        manager->SendAdImpressionEvent(screen.value_or(kDefaultAdName), AdType::Banner, Revenue(info.Revenue),
                                       kCurrency, info.NetworkName, info.Placement, screen.value_or(""));
}

// ---- interstitial ----

void PondmetricsAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
    // Sent without a record: the log type alone, "interstitial_ad_load_requested", says what
    // happened.
    SendLog(std::string(InterstitialAdLoadRequestedKey));
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
// Unlike failed loads and failed closes, this goes through the manager's ad-error entry point.
void PondmetricsAnalyticsPlatform::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    SendShowFailed(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogInterstitialClosedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
// Carries the revenue. The callback below reports the same kind of moment as a plain "ad_success"
// log and ignores the ad info, so revenue is sent from here only.
void PondmetricsAnalyticsPlatform::LogInterstitialAdImpressionEvent(const AdSuccessEvent& e,
                                                                    const AdInfo& info) {
    SendImpression(e, info, AdType::Interstitial);
}
void PondmetricsAnalyticsPlatform::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e,
                                                                           const AdInfo&) {
    SendSuccess(e);
}

// ---- rewarded ----

void PondmetricsAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() {
    SendLog(std::string(RewardedAdLoadRequestedKey));
}
void PondmetricsAnalyticsPlatform::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
// Takes the same ad-error route as a failed interstitial show.
void PondmetricsAnalyticsPlatform::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    SendShowFailed(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdClickedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdClosedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
// The reward itself has no fields in the record; the event's name is what marks it as earned.
void PondmetricsAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
// The type is fixed to Rewarded here, even if the ad info names another one.
void PondmetricsAnalyticsPlatform::LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendImpression(e, info, AdType::Rewarded);
}
void PondmetricsAnalyticsPlatform::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e,
                                                                       const AdInfo&) {
    SendSuccess(e);
}

// ---- app open ----

void PondmetricsAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() {
    SendLog(std::string(AppOpenAdLoadRequestedKey));
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    SendShowFailed(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) {
    SendSuccess(e);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) {
    SendError(e);
}
// As with the other formats, this sends the revenue event, and the success callback after it sends
// only a log.
void PondmetricsAnalyticsPlatform::LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendImpression(e, info, AdType::AppOpen);
}
void PondmetricsAnalyticsPlatform::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e,
                                                                      const AdInfo&) {
    SendSuccess(e);
}

// ---- purchase ----

void PondmetricsAnalyticsPlatform::LogPurchaseEvent(
    const std::string& productName, const std::string& productId, const std::string& productType,
    const std::string& localCurrency, const std::string& gameScreen, double price, double localPrice) {
    // The manager wants the price before the local currency and the local price after it. Both
    // prices are doubles, so swapping them would still compile: 1.99 is the price and 1.79 the
    // local price in, say, "EUR".
    if (auto* manager = Manager())
        manager->SendIAPEvent(productName, productId, productType, price, localCurrency, localPrice,
                              gameScreen);
}

// ---- audio ----

void PondmetricsAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(
    const std::string& origin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string& placementId, const std::string& reason) {
    // Texts left empty by the caller are treated as unset. The origin is used as given, so
    // "LevelEnd" stays "LevelEnd", whereas a failed completion converts it to snake case.
    auto message = std::make_shared<Data::AudioAdMissedOpportunityMessageData>();
    message->adName = Set(origin);
    message->adType = format;
    message->network = Set(network);
    message->placementId = Set(placementId);
    message->screenName = Set(gameScreen);
    message->reason = Set(reason);
    if (auto* manager = Manager())
        manager->SendAudioAdMissedOpportunityEvent("audio_ad_missed", std::move(message));
}

void PondmetricsAnalyticsPlatform::LogAudioAdImpressionEvent(const AdSuccessEvent& e,
                                                             const AudioAdInfo& info) {
    // The event's PlatformId fills the placement slot, since the audio info supplies only the
    // revenue. An estimated revenue of -2.0 is sent as 0.0.
    if (auto* manager = Manager())
        manager->SendAdImpressionEvent(kDefaultAdName, AdType::Audio, Revenue(info.EstimatedRevenue),
                                       kCurrency, e.Network, e.PlatformId, e.ScreenName);
}

void PondmetricsAnalyticsPlatform::LogAudioAdCompletedSuccess(const std::string&,
                                                              const std::string& gameScreen, AudioAdFormat,
                                                              const std::string&, const std::string&,
                                                              const AudioAdInfo& info) {
    // Built by hand because no success event is passed in. Only the screen and the estimated cpm
    // come from the arguments; origin, format, network and placement are not used. The currency is
    // upper case here, unlike kCurrency.
    auto message = std::make_shared<Data::AdSuccessMessageData>();
    message->adSuccessName = "audio_ad_success";
    message->adType = AdType::Audio;
    message->adName = kDefaultAdName;
    message->screenName = Set(gameScreen);
    message->cpm = info.EstimatedCpm;
    message->cpmCurrency = "USD";
    SendLog(kAdSuccess, std::move(message));
}

// The error message names the playback result and always carries the rewarded ad type.
void PondmetricsAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& origin, const std::string&,
                                                           AudioAdFormat, const std::string&,
                                                           const std::string&, AudioAdPlaybackResult result,
                                                           const AudioAdInfo&) {
    auto message = std::make_shared<Data::AdErrorMessageData>();
    // The enum's name in snake case becomes the error name, so PlaybackFailed reads
    // "playback_failed". Renaming an enumerator therefore changes what is sent.
    message->adErrorName = Utilities::Utils::ToSnakeCase(Engine::ToString(result)).value_or("");
    // The code is the enumerator's numeric value, 3 for PlaybackFailed, so reordering the enum
    // changes it as well.
    message->adErrorCode = static_cast<int64_t>(result);
    message->adType = AdType::Rewarded;
    message->adName = Utilities::Utils::ToSnakeCase(origin).value_or("");
    SendAdError("audio_ad_completed_fail", std::move(message));
}

// Copies the data into a shared record, because the caller's reference need not outlive this call
// while the manager takes shared ownership.
void PondmetricsAnalyticsPlatform::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    SendLog("audio_ad_mediation_profit", std::make_shared<AudioAdMediationProfitData>(data));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
