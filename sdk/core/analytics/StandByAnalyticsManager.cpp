/*
 * Answers analytics calls by turning each one into a DummyCallLog call and doing nothing more with
 * it. A handler passes a call name first, then its arguments in declaration order; ids and numbers
 * go as they are, while parameter sets, ad events and AdInfo are turned into text beforehand. Ad
 * events go through the EventText pair, which lets the success and failure handlers share one
 * shape. No handler stores anything, so none depends on another or on Initialize having run.
 */
#include "sdk/core/analytics/StandByAnalyticsManager.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"
#include "sdk/core/utilities/analytics/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

namespace {

using AdUtils = Utilities::Analytics::Utils;

// Works in two steps: Utils turns the event into a tuple, then ToText renders the tuple. Handlers
// that take an AdSuccessEvent get their text here, so a change to this function alters all their
// log lines at once.
std::string EventText(const Ads::AdSuccessEvent& e) {
    return ToText(AdUtils::CreateAdSuccessEventTuple(e));
}
// The overload is picked by the argument's declared type, so handlers write EventText(e) in either
// case and a failure is rendered from its own kind of tuple.
std::string EventText(const Ads::AdErrorEvent& e) {
    return ToText(AdUtils::CreateAdErrorEventTuple(e));
}

}  // namespace

StandByAnalyticsManager::StandByAnalyticsManager(Engine::Component* monoHandler,
                                                 std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    // Set in the body because these members are inherited, and a constructor's initialiser list
    // can't name inherited members. Initialize needs a consent status, which fits a start at the
    // consent result.
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
    // Written once for each manager constructed, before it can receive a call, so the log explains
    // why the analytics lines after it are dummy ones.
    SDKLog::Info("Forcing AnalyticsManager to use Dummy platform, since there is no platform available.",
                 "AnalyticsManager");
}

// The first-session flag and date are left unnamed because nothing here uses them. The consent
// status isn't kept either, so later handlers run the same whatever it said, and a second call
// only logs again.
void StandByAnalyticsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                                         Engine::DateTime) {
    SDKLog::Info("Initializing Analytics Manager.", "Initialize");
    DummyCallLog::Log("Initialize", consentStatus);
}

// The logged name drops the leading `On`, which gives the same name as DummyAnalyticsPlatform's
// DataSharableChanged. A log search needs the shorter form.
void StandByAnalyticsManager::OnDataSharableChanged(
    const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

// The id is logged but not stored, so GetUserIdsEachPlatform gives the same answer before and
// after this call.
void StandByAnalyticsManager::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

// No earlier value is held to compare with, so setting a property twice to the same value is
// passed on twice.
void StandByAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    DummyCallLog::Log("SetUserProperty", propertyName, value);
}

void StandByAnalyticsManager::LogGenericEvent(const std::string& key) {
    DummyCallLog::Log("LogGenericEvent", key);
}

// Only the parameter set is rendered first; the number stays a float. With key "score" and value
// 2.5, the log call receives the name, "score", 2.5 and the parameter text, in that order.
void StandByAnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                       const AnalyticsParameters& parameters) {
    DummyCallLog::Log("LogGenericEventWithValue", key, value, ToText(parameters));
}

void StandByAnalyticsManager::LogGenericEventWithParams(const std::string& key,
                                                        const AnalyticsParameters& parameters) {
    DummyCallLog::Log("LogGenericEventWithParams", key, ToText(parameters));
}

void StandByAnalyticsManager::LogNativeAdImpressionEarned(const std::string& platformId,
                                                          const std::string& channelName) {
    DummyCallLog::Log("LogNativeAdImpressionEarned", platformId, channelName);
}

void StandByAnalyticsManager::LogNativeAdPlaybackStarted(const std::string& platformId,
                                                         const std::string& channelName) {
    DummyCallLog::Log("LogNativeAdPlaybackStarted", platformId, channelName);
}

void StandByAnalyticsManager::LogNativeAdReady(const std::string& platformId) {
    DummyCallLog::Log("LogNativeAdReady", platformId);
}

void StandByAnalyticsManager::LogNativeAdFailed(const std::string& platformId, const std::string& message) {
    DummyCallLog::Log("LogNativeAdFailed", platformId, message);
}

// Five strings precede two doubles, so arguments in the wrong order still compile. A purchase with
// price 4.99, localPrice 4.59 and localCurrency "EUR" ends its argument list with "EUR", the
// screen, 4.99 and 4.59; nothing is converted or checked on the way.
void StandByAnalyticsManager::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                               const std::string& productType,
                                               const std::string& localCurrency,
                                               const std::string& gameScreen, double price,
                                               double localPrice) {
    DummyCallLog::Log("LogPurchaseEvent", productName, productId, productType, localCurrency, gameScreen,
                      price, localPrice);
}

// Banner handlers name the ad by two plain strings instead of an event record, so they need no
// EventText step.
void StandByAnalyticsManager::LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdLoadRequestedEvent", adPlatformId, adUnitId);
}

void StandByAnalyticsManager::LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdLoadedEvent", adPlatformId, adUnitId);
}

void StandByAnalyticsManager::LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdShownEvent", adPlatformId, adUnitId);
}

void StandByAnalyticsManager::LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdClickedEvent", adPlatformId, adUnitId);
}

void StandByAnalyticsManager::LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                                         const std::string& gameScreen, const Ads::AdInfo& info) {
    // AdInfo is rendered by its own ToString, since EventText has overloads only for the two event
    // types.
    DummyCallLog::Log("LogBannerAdImpressionEvent", adPlatformId, adUnitId, gameScreen, info.ToString());
}

// With no arguments, the name is all that tells this line from the rewarded and app-open requests
// below.
void StandByAnalyticsManager::LogInterstitialAdLoadRequestedEvent() {
    DummyCallLog::Log("LogInterstitialAdLoadRequestedEvent");
}

void StandByAnalyticsManager::LogRewardedAdLoadRequestedEvent() {
    DummyCallLog::Log("LogRewardedAdLoadRequestedEvent");
}

void StandByAnalyticsManager::LogAppOpenAdLoadRequestedEvent() {
    DummyCallLog::Log("LogAppOpenAdLoadRequestedEvent");
}

// The name is a literal typed by hand in each handler, so renaming a method without its string
// leaves the old name in the log.
void StandByAnalyticsManager::LogInterstitialAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdLoadedSuccessEvent", EventText(e));
}

void StandByAnalyticsManager::LogInterstitialAdShownEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdShownEvent", EventText(e));
}

// Logged without `Ad` before `Opened`, whereas the platform interface calls the same stage
// LogInterstitialAdOpenedEvent.
void StandByAnalyticsManager::LogInterstitialOpenedEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialOpenedEvent", EventText(e));
}

void StandByAnalyticsManager::LogInterstitialAdClickedEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdClickedEvent", EventText(e));
}

void StandByAnalyticsManager::LogInterstitialClosedSuccessEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialClosedSuccessEvent", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdLoadedSuccessEvent", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdShownEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdShownEvent", EventText(e));
}

// This name has no `Event` suffix, and neither do the rewarded clicked and closed ones, while the
// app-open names do. A log search across formats has to allow for both forms.
void StandByAnalyticsManager::LogRewardedAdOpened(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdOpened", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdClicked(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdClicked", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdClosedSuccess(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdClosedSuccess", EventText(e));
}

// Kept apart from the closed events: no handler links the two, so the log shows them in whatever
// order the caller reports them.
void StandByAnalyticsManager::LogRewardedAdRewardEarnedEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdRewardEarnedEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdLoadedSuccessEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdShownEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdShownEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdOpenedEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdOpenedEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdClickedEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClickedEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdClosedSuccessEvent(const Ads::AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClosedSuccessEvent", EventText(e));
}

// From here on the argument is an AdErrorEvent, so the same-looking EventText(e) resolves to the
// overload built on CreateAdErrorEventTuple.
void StandByAnalyticsManager::LogInterstitialAdLoadedFailEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogInterstitialAdLoadedFailEvent", EventText(e));
}

void StandByAnalyticsManager::LogInterstitialAdShowFailedEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogInterstitialAdShowFailedEvent", EventText(e));
}

void StandByAnalyticsManager::LogInterstitialClosedFailEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogInterstitialClosedFailEvent", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdLoadedFailEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdLoadedFailEvent", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdShowFailedEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdShowFailedEvent", EventText(e));
}

void StandByAnalyticsManager::LogRewardedAdClosedFail(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdClosedFail", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdLoadedFailEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdLoadedFailEvent", EventText(e));
}

void StandByAnalyticsManager::LogAppOpenAdShowFailedEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdShowFailedEvent", EventText(e));
}

// The caller settles how a close went by choosing this handler or the success one; the event isn't
// inspected here to decide it.
void StandByAnalyticsManager::LogAppOpenAdClosedFailEvent(const Ads::AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClosedFailEvent", EventText(e));
}

// The event text and the info text go in as separate arguments, event first, so each keeps its own
// place in the line.
void StandByAnalyticsManager::LogInterstitialAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogInterstitialAdImpressionEvent", EventText(e), info.ToString());
}

// Renders the same data as the plain impression handler, with the name as the only difference. It
// doesn't check that a plain impression was logged before it.
void StandByAnalyticsManager::LogInterstitialAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogInterstitialAdImpressionSuccessEvent", EventText(e), info.ToString());
}

void StandByAnalyticsManager::LogRewardedAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogRewardedAdImpressionEvent", EventText(e), info.ToString());
}

void StandByAnalyticsManager::LogRewardedAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogRewardedAdImpressionSuccessEvent", EventText(e), info.ToString());
}

void StandByAnalyticsManager::LogAppOpenAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogAppOpenAdImpressionEvent", EventText(e), info.ToString());
}

// Both records are rendered to strings before the log call, so neither has to outlive this
// handler.
void StandByAnalyticsManager::LogAppOpenAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info) {
    DummyCallLog::Log("LogAppOpenAdImpressionSuccessEvent", EventText(e), info.ToString());
}

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
