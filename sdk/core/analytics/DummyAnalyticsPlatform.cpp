/*
 * Implements the analytics contract by passing the name and arguments of each call to
 * DummyCallLog, without sending anything to an analytics service. Two methods do more:
 * Initialize() stores the consent status and reports itself finished, and DataSharableChanged()
 * stores the new status. Arguments that are structures are first turned into text, ad events and
 * optional times by the local Text() overloads, parameter lists by ToText() and ad infos by their
 * own ToString(). The name given to the log is a literal repeated by hand in each method, so
 * renaming a method means changing its literal too.
 */
#include "sdk/core/analytics/DummyAnalyticsPlatform.h"

#include "sdk/core/DummyCallLog.h"
#include "sdk/core/utilities/analytics/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

namespace {

using AdUtils = Utilities::Analytics::Utils;

// The shared analytics helper picks the fields of the event and ToText() renders them, so a field
// added to that helper shows up in this log with no change here.
std::string Text(const Ads::AdSuccessEvent& e) {
    return ToText(AdUtils::CreateAdSuccessEventTuple(e));
}
// The overloads share one name, so the logging methods below call Text(e) alike for success and
// error events, and the parameter type selects the helper.
std::string Text(const Ads::AdErrorEvent& e) {
    return ToText(AdUtils::CreateAdErrorEventTuple(e));
}
// The condition tests whether a time is present, not whether it is non-zero: a time of 0 is logged
// as a number, and only an empty optional gives "null". The test must come before the dereference,
// since reading an empty optional is undefined behaviour.
std::string Text(std::optional<float> time) {
    return time ? DummyCallLog::ArgumentText(*time) : "null";
}

}  // namespace

void DummyAnalyticsPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // Stored before InitializeFinished(), so that whatever that call sets off already finds the
    // current consent in ConsentStatus.
    ConsentStatus = consentStatus;
    DummyCallLog::Log("Initialize", consentStatus);
    // Must come last. There is no service to wait for, so initialisation completes within this
    // same call, and calls held back until then are logged after the "Initialize" entry.
    InitializeFinished();
}
void DummyAnalyticsPlatform::DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // Replaces the stored status as a whole. Initialisation is not reported again here, because a
    // consent change can arrive at any time after it.
    ConsentStatus = consentStatus;
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}
// Overrides the empty default of the base class so that pause and resume appear in the log as
// well.
void DummyAnalyticsPlatform::OnApplicationPause(bool paused) {
    DummyCallLog::Log("OnApplicationPause", paused);
}
// Logged but not stored, so UserId() is not affected by this call.
void DummyAnalyticsPlatform::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}
void DummyAnalyticsPlatform::SetUserProperty(const std::string& propertyName, const std::string& value) {
    DummyCallLog::Log("SetUserProperty", propertyName, value);
}
void DummyAnalyticsPlatform::LogGenericEvent(const std::string& key) {
    DummyCallLog::Log("LogGenericEvent", key);
}
void DummyAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                      const AnalyticsParameters& parameters) {
    // The list becomes one text argument after the key and the value. An empty list gives an empty
    // text but is still passed, so the number of logged arguments stays the same.
    DummyCallLog::Log("LogGenericEventWithValue", key, value, ToText(parameters));
}
void DummyAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                       const AnalyticsParameters& parameters) {
    // An event with an empty list still differs from LogGenericEvent() in the log, because the
    // method name is logged with it.
    DummyCallLog::Log("LogGenericEventWithParams", key, ToText(parameters));
}
void DummyAnalyticsPlatform::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                           const std::string& levelSessionId, LevelStatus status,
                                           std::optional<float> time, const AnalyticsParameters& parameters) {
    // The status is handed over as the enum itself, while the optional time goes through Text(),
    // so a level event without a time shows "null" in that position instead of losing an argument.
    DummyCallLog::Log("LogLevelEvent", levelProgressIndex, levelId, levelSessionId, status, Text(time),
                      ToText(parameters));
}

void DummyAnalyticsPlatform::LogBannerAdLoadRequestedEvent(const std::string& adPlatformId,
                                                           const std::string& adUnitId) {
    // The banner methods log their ids as they arrive, platform id before unit id. Swapped ids in
    // a caller therefore show up here in swapped positions.
    DummyCallLog::Log("LogBannerAdLoadRequestedEvent", adPlatformId, adUnitId);
}
void DummyAnalyticsPlatform::LogBannerAdLoadedEvent(const std::string& adPlatformId,
                                                    const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdLoadedEvent", adPlatformId, adUnitId);
}
void DummyAnalyticsPlatform::LogBannerAdShownEvent(const std::string& adPlatformId,
                                                   const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdShownEvent", adPlatformId, adUnitId);
}
void DummyAnalyticsPlatform::LogBannerAdClickedEvent(const std::string& adPlatformId,
                                                     const std::string& adUnitId) {
    DummyCallLog::Log("LogBannerAdClickedEvent", adPlatformId, adUnitId);
}
void DummyAnalyticsPlatform::LogBannerAdImpressionEvent(const std::string& adPlatformId,
                                                        const std::string& adUnitId,
                                                        const std::string& gameScreen, const AdInfo& info) {
    // Only the AdInfo needs converting; the ids and the screen are already text.
    DummyCallLog::Log("LogBannerAdImpressionEvent", adPlatformId, adUnitId, gameScreen, info.ToString());
}

void DummyAnalyticsPlatform::LogInterstitialAdLoadRequestedEvent() {
    // The request carries no data, so the method name is the whole entry.
    DummyCallLog::Log("LogInterstitialAdLoadRequestedEvent");
}
void DummyAnalyticsPlatform::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    // The interstitial methods from here on differ only in event type and literal. When adding one
    // by copying, change the literal as well: the compiler does not compare it with the method
    // name, and a stale one would log the wrong call.
    DummyCallLog::Log("LogInterstitialAdLoadedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogInterstitialAdLoadedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdShownEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdOpenedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogInterstitialAdShowFailedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialAdClickedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogInterstitialClosedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialClosedFailEvent(const AdErrorEvent& e) {
    // An AdErrorEvent selects the error overload of Text(), so failures are logged with the fields
    // of the error helper.
    DummyCallLog::Log("LogInterstitialClosedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) {
    // Logs an event object, whereas the rewarded and app-open versions log three separate strings.
    DummyCallLog::Log("LogInterstitialMissedOpportunityEvent", Text(e));
}
void DummyAnalyticsPlatform::LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    // The event and the info stay two arguments, so they can be told apart in the entry.
    DummyCallLog::Log("LogInterstitialAdImpressionEvent", Text(e), info.ToString());
}
void DummyAnalyticsPlatform::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e,
                                                                     const AdInfo& info) {
    // Same arguments as the plain impression; the literal alone separates the two in the log,
    // which makes it possible to see whether both were called.
    DummyCallLog::Log("LogInterstitialAdImpressionSuccessEvent", Text(e), info.ToString());
}

void DummyAnalyticsPlatform::LogRewardedAdLoadRequestedEvent() {
    // The rewarded methods follow the interstitial ones, with the reward call added and the missed
    // opportunity in string form.
    DummyCallLog::Log("LogRewardedAdLoadRequestedEvent");
}
void DummyAnalyticsPlatform::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdLoadedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdLoadedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdShownEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdOpenedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdOpenedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdShowFailedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdClickedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdClickedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogRewardedAdClosedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdClosedFailEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogRewardedAdClosedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    // Logged apart from the closed events, so the log shows the order in which the reward and the
    // close arrived.
    DummyCallLog::Log("LogRewardedAdRewardEarnedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogRewardedMissedOpportunityEvent(const std::string& adPlatformId,
                                                               const std::string& adUnitId,
                                                               const std::string& origin) {
    // There is no event object to convert here; the strings are logged in signature order, with
    // the origin last.
    DummyCallLog::Log("LogRewardedMissedOpportunityEvent", adPlatformId, adUnitId, origin);
}
void DummyAnalyticsPlatform::LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    DummyCallLog::Log("LogRewardedAdImpressionEvent", Text(e), info.ToString());
}
void DummyAnalyticsPlatform::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e,
                                                                 const AdInfo& info) {
    DummyCallLog::Log("LogRewardedAdImpressionSuccessEvent", Text(e), info.ToString());
}

void DummyAnalyticsPlatform::LogAppOpenAdLoadRequestedEvent() {
    // The app-open group repeats the rewarded one without a reward call.
    DummyCallLog::Log("LogAppOpenAdLoadRequestedEvent");
}
void DummyAnalyticsPlatform::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdLoadedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdLoadedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdShownEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdOpenedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdShowFailedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClickedEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClosedSuccessEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) {
    DummyCallLog::Log("LogAppOpenAdClosedFailEvent", Text(e));
}
void DummyAnalyticsPlatform::LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId,
                                                                const std::string& adUnitId,
                                                                const std::string& origin) {
    // Same layout as the rewarded missed opportunity: platform id, unit id, origin.
    DummyCallLog::Log("LogAppOpenAdMissedOpportunityEvent", adPlatformId, adUnitId, origin);
}
void DummyAnalyticsPlatform::LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    DummyCallLog::Log("LogAppOpenAdImpressionEvent", Text(e), info.ToString());
}
void DummyAnalyticsPlatform::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    DummyCallLog::Log("LogAppOpenAdImpressionSuccessEvent", Text(e), info.ToString());
}

void DummyAnalyticsPlatform::LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId,
                                                         const std::string& channelName) {
    // The native-ad overrides replace the defaults of the base class, which would have ended in
    // LogGenericEventWithParams(). The log thus shows the call that was made and not the generic
    // event built from it, and the arguments keep signature order, with the platform id before the
    // channel.
    DummyCallLog::Log("LogNativeAdImpressionEarned", nativeAdPlatformId, channelName);
}
void DummyAnalyticsPlatform::LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId,
                                                        const std::string& channelName) {
    DummyCallLog::Log("LogNativeAdPlaybackStarted", nativeAdPlatformId, channelName);
}
void DummyAnalyticsPlatform::LogNativeAdReady(const std::string& nativeAdPlatformId) {
    // Since the default is bypassed here too, the event and parameter keys of the base class do
    // not appear in these entries.
    DummyCallLog::Log("LogNativeAdReady", nativeAdPlatformId);
}
void DummyAnalyticsPlatform::LogNativeAdFailed(const std::string& nativeAdPlatformId,
                                               const std::string& message) {
    // The platform id is logged before the message, while the default in the base class lists the
    // message first.
    DummyCallLog::Log("LogNativeAdFailed", nativeAdPlatformId, message);
}

void DummyAnalyticsPlatform::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                              const std::string& productType,
                                              const std::string& localCurrency, const std::string& gameScreen,
                                              double price, double localPrice) {
    // Arguments keep signature order, so the currency is separated from the local price it belongs
    // to. A purchase at 4.99 US dollars and 4.59 EUR on screen "Shop" ends in EUR, Shop, 4.99,
    // 4.59.
    DummyCallLog::Log("LogPurchaseEvent", productName, productId, productType, localCurrency, gameScreen,
                      price, localPrice);
}

void DummyAnalyticsPlatform::LogAudioAdMissedOpportunityEvent(
    const std::string& origin, const std::string& gameScreen, AudioAdFormat format,
    const std::string& network, const std::string& placementId, const std::string& reason) {
    // The format is passed as the enum itself, between the screen and the network; the reason
    // comes last.
    DummyCallLog::Log("LogAudioAdMissedOpportunityEvent", origin, gameScreen, format, network, placementId,
                      reason);
}
void DummyAnalyticsPlatform::LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) {
    // The audio info is rendered by its own ToString(), as AdInfo is for the other ad types.
    DummyCallLog::Log("LogAudioAdImpressionEvent", Text(e), info.ToString());
}
void DummyAnalyticsPlatform::LogAudioAdCompletedSuccess(const std::string& origin,
                                                        const std::string& gameScreen, AudioAdFormat format,
                                                        const std::string& network,
                                                        const std::string& placementId,
                                                        const AudioAdInfo& info) {
    // The info is the last argument, directly after the placement id.
    DummyCallLog::Log("LogAudioAdCompletedSuccess", origin, gameScreen, format, network, placementId,
                      info.ToString());
}
void DummyAnalyticsPlatform::LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                                     AudioAdFormat format, const std::string& network,
                                                     const std::string& placementId,
                                                     AudioAdPlaybackResult result, const AudioAdInfo& info) {
    // The playback result is logged between the placement id and the info, so the info is one
    // position later than in the success entry.
    DummyCallLog::Log("LogAudioAdCompletedFail", origin, gameScreen, format, network, placementId, result,
                      info.ToString());
}
void DummyAnalyticsPlatform::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    // The profit data is logged in the form that ToJObject() gives, unlike the ad infos, which use
    // ToString().
    DummyCallLog::Log("LogAudioAdMediationProfit", data.ToJObject(""));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
